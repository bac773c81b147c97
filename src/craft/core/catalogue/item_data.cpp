/*
 * Reads items and loot from JSON and answers questions about them: how worn an item is, which of
 * its actions suits a target, and whether loot drops. The actions are shared definitions held by
 * pointer, and their order in the data decides which one is found first.
 */
#include "craft/core/catalogue/item_data.h"

#include "craft/core/catalogue/fields.h"
#include "craft/world/actions/action.h"
#include "craft/world/selectable.h"
#include "engine/core/random.h"

namespace vornly::QuarrowEngine {
namespace {

// Serves items and selectables alike, as it needs only HasGroup from the target.
template <class Target>
const MAction* FirstAimedAt(const std::vector<const SAction*>& actions, const Target* target) {
  for (const SAction* action : actions) {
    // Actions of other kinds fail the cast and are passed over.
    const auto* merge = dynamic_cast<const MAction*>(action);
    if (merge && target && target->HasGroup(merge->merge_target)) return merge;
  }
  return nullptr;
}

}  // namespace

int ItemData::GetDurabilityPercent(float current_durability) const {
  // 30 left of 40 gives 75, and anything above the full value is held at 100. The threshold keeps
  // the division away from zero, so an item without durability gives 0.
  return durability > 0.01f ? RoundToInt(Clamp01(current_durability / durability) * 100) : 0;
}

const MAction* ItemData::FindMergeAction(const ItemData* other) const { return FirstAimedAt(actions, other); }

const MAction* ItemData::FindMergeAction(const Selectable* other) const {
  return FirstAimedAt(actions, other);
}

const AAction* ItemData::FindAutoAction(PlayerCharacter& character, ItemSlot& slot) const {
  return AAction::FirstPossible(actions, character, slot);
}

void ItemData::Read(Fields& fields) {
  CraftData::Read(fields);
  fields("type", type);
  fields("inventory_max", inventory_max);
  fields("durability_type", durability_type);
  fields("durability", durability);
  fields("equip_slot", equip_slot);
  fields("equip_side", equip_side);
  fields("armor", armor);
  fields("bag_size", bag_size);
  fields("equip_bonus", equip_bonus);
  fields("weapon_type", weapon_type);
  fields("damage", damage);
  fields("range", range);
  fields("attack_anim_speed", attack_anim_speed);
  fields("attack_cooldown", attack_cooldown);
  fields("strike_per_attack", strike_per_attack);
  fields("strike_interval", strike_interval);
  fields("eat_hp", eat_hp);
  fields("eat_hunger", eat_hunger);
  fields("eat_thirst", eat_thirst);
  fields("eat_happiness", eat_happiness);
  fields("eat_bonus", eat_bonus);
  fields("eat_bonus_duration", eat_bonus_duration);
  fields("actions", actions);
  // May name an item from a later file, since all ids are declared before any fields are read.
  fields("container_data", container_data);
  fields("plant_data", plant_data);
  fields("construction_data", construction_data);
  fields("character_data", character_data);
  fields("projectile_group", projectile_group);
  fields("item_prefab", item_prefab);
  fields("equipped_prefab", equipped_prefab);
  fields("projectile_prefab", projectile_prefab);
}

// The draw comes first, so each roll takes one number from the shared stream even when there is
// nothing to give; moving it behind the other tests would shift the draws that follow. With a
// probability of 0.25, a draw of 0.2 succeeds and 0.3 fails.
bool LootData::Roll() const { return Random::Shared().Value() <= probability && item && quantity > 0; }

void LootData::Read(Fields& fields) {
  // A name that is refused leaves this null, and Roll then gives false.
  fields("item", item);
  fields("quantity", quantity);
  fields("probability", probability);
}

}  // namespace vornly::QuarrowEngine
