/*
 * Keeps an object's hit points and carries it from a hit to its death. The TakeDamage overloads
 * share ApplyDamage, which saves the points, raises the events and calls Kill when none are left.
 * Kill hands out loot, experience and stored items, then KillNoLoot marks the object dead, clears
 * its saved entries and destroys it. `dead_` makes sure that this happens once.
 */
#include "craft/world/objects/destructible.h"

#include "craft/core/chance.h"
#include "craft/core/the_audio.h"
#include "craft/core/the_game.h"
#include "craft/player/parts/player_character_combat.h"
#include "craft/player/player_character.h"
#include "craft/ui/hud/world_bars.h"
#include "craft/world/objects/item.h"
#include "craft/world/objects/plant.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kNoticedWithin = 20;  // of the camera's target
constexpr float kShakeTime = 0.2f, kSettleTime = 0.5f;

Vec3 LootPosition(Vec3 center) { return RandomPointAround(center, 0.5f, 1); }

}  // namespace

Destructible* Destructible::GetNearestAutoAttack(PlayerCharacter* character, Vec3 pos, float range) {
  const Selectable* nearest = Nearest(Selectable::GetAllActive(), pos, range, [&](const Selectable& select) {
    // The first test also keeps a null from reaching CanAutoAttack.
    return select.GetDestructible() && character->Combat()->CanAutoAttack(select.GetDestructible());
  });
  return nearest ? nearest->GetDestructible() : nullptr;
}

void Destructible::OnCreate() {
  SelectablePart::OnCreate();
  // Must be read before OnStart replaces `hp` with the saved value, or a damaged object would load
  // with a lower maximum.
  max_hp_ = hp;
}

void Destructible::OnStart() {
  // A dropped item may carry the uid of the one that was picked up, which is marked as removed.
  const SObject* kind = object().Get<SObject>();
  if (!(kind && kind->was_spawned) && select_->LeaveIfRemoved()) return;
  // With a maximum of 100, a saved 250 becomes 100 and a saved 0 becomes 1, so a living object
  // does not load with no points left.
  if (!dead_) hp = std::min(std::max(PlayerData::Get().GetCustomInt(GetSubUID("hp"), hp), 1), max_hp_);
}

void Destructible::OnFrame() {
  if (is_shaking_) Shake();
  // An unhurt object stops here, so its bar appears only after the first loss.
  if (dead_ || hp >= max_hp_) return;
  if (hp_bar && !std::exchange(has_bar_, true)) {
    hp_bar.Instantiate(&object(), [this](Object& bar) { bar.GetOrAdd<HPBar>().target = this; });
  }
  if (hp_regen > 0.01f && (hp_regen_val_ += TheGame::DeltaHours()) >= 1) {
    // Taking away one rather than clearing keeps the rest: 1.2 hours give a point and leave 0.2.
    --hp_regen_val_;
    ++hp;
  }
}

// The timer starts at 0.2 seconds and shakes the object while it is positive. It then runs on to
// -0.5 while the object eases back to `shake_center_`, so the whole takes 0.7 seconds.
void Destructible::Shake() {
  shake_timer_ -= Time::Delta();
  if (shake_timer_ > 0) {
    const float t = shake_timer_ * kPi;
    object().Move({std::cos(16 * t) * 0.02f, 0, std::sin(8 * t) * 0.01f});
  } else if (shake_timer_ > -kSettleTime) {
    object().SetPosition(Lerp(GetPosition(), shake_center_, 4 * Time::Delta()));
  } else {
    is_shaking_ = false;
  }
}

void Destructible::TakeDamage(int damage) {
  ApplyDamage(damage, [] {});
}

void Destructible::TakeDamage(Character* attacker, int damage) {
  ApplyDamage(damage, [&] { onDamagedByCharacter(attacker); });
}

void Destructible::TakeDamage(PlayerCharacter* attacker, int damage) {
  ApplyDamage(damage, [&] { onDamagedByPlayer(attacker); });
}

void Destructible::ApplyDamage(int damage, const std::function<void()>& announce) {
  if (dead_) return;
  // Damage 5 against armor 3 takes 2 points, and against armor 10 it still takes 1. The saturating
  // sum keeps extreme values from overflowing.
  hp -= std::max(1, SaturatingSum(damage, -armor));
  PlayerData::Get().SetCustomInt(GetSubUID("hp"), hp);
  if (shake_on_hit) {
    is_shaking_ = true;
    shake_center_ = GetPosition();
    shake_timer_ = kShakeTime;
  }
  PlayEffect(hit_fx, hit_sound);
  onDamaged();
  announce();
  // Comes last, so listeners hear of the hit before the death. If one of them has already killed
  // the object, Kill returns at once.
  if (hp <= 0) Kill();
}

void Destructible::PlayEffect(const Template& effect, const Asset<AudioClip>& sound) const {
  if (!select_->IsActive() || !select_->IsNearCamera(kNoticedWithin)) return;
  SpawnEffect(effect, GetPosition());
  TheAudio::SFX("destruct", sound);
}

void Destructible::Heal(int value) {
  if (dead_) return;
  hp = std::min(SaturatingSum(hp, value), max_hp_);
  PlayerData::Get().SetCustomInt(GetSubUID("hp"), hp);
}

void Destructible::Kill() {
  if (dead_) return;
  SpawnLoots();
  // Every player gains the experience, whoever struck the blow.
  for (const PlayerCharacter& player : PlayerCharacter::GetAll())
    PlayerCharacterData::Get(player.player_id).GainXP(xp);
  DropStorage(*select_);
  PlayEffect(death_fx, death_sound);
  KillNoLoot();
}

void Destructible::KillNoLoot() {
  // Set before anything else, so an `onDeath` listener that kills the object again changes
  // nothing.
  if (std::exchange(dead_, true)) return;
  hp = 0;
  // The object may stay for `destroy_delay` seconds, and should not block anything in that time.
  select_->EnableColliders(false);
  PlayerData& save = PlayerData::Get();
  save.RemoveObject(GetUID());
  save.spawned_objects.Remove(GetUID());
  save.unique_ids.Remove(GetSubUID("hp"));
  onDeath();
  select_->Destroy(destroy_delay);
}

void Destructible::KillIn(float delay) {
  // If the object dies sooner, the late Kill finds `dead_` set and does nothing.
  Schedule("Kill", delay, [this] { Kill(); });
}

void Destructible::SpawnLoots() {
  for (const SData* entry : loots) SpawnLoot(entry, 1);
}

void Destructible::SpawnLoot(const SData* entry, int quantity) {
  // A loot entry that wins its roll is resolved again as what it holds, with its own quantity in
  // place of the one passed in. Quantity matters only for items: plants start at stage 0, and
  // characters are not dropped.
  if (const auto* loot = dynamic_cast<const LootData*>(entry)) {
    if (loot->Roll()) SpawnLoot(loot->item, loot->quantity);
  } else if (const auto* item = dynamic_cast<const ItemData*>(entry)) {
    Item::Create(item, LootPosition(GetPosition()), quantity);
  } else if (const auto* plant = dynamic_cast<const PlantData*>(entry)) {
    Plant::Create(plant, LootPosition(GetPosition()), 0);
  } else if (!dynamic_cast<const CharacterData*>(entry)) {
    SObject::Create(entry, LootPosition(GetPosition()));
  }
}

void Destructible::DropStorage(const Selectable& select) {
  if (!InventoryData::Exists(select.GetUID())) return;
  InventoryData& storage = *InventoryData::Get(InventoryType::Storage, select.GetUID());
  for (const auto& [slot, stack] : storage.items) {
    const Vec3 place = LootPosition(select.GetPosition());
    // The stack leaves the storage only when its item was really made. One without an
    // `item_prefab` stays where it is.
    if (Item::Create(stack.GetItem(), place, stack.quantity, stack.durability, stack.uid))
      storage.RemoveItemAt(slot, stack.quantity);
  }
}

void DigSpot::Dig() {
  if (Destructible* destruct = select_->GetDestructible()) destruct->Kill();
}

}  // namespace vornly::QuarrowEngine
