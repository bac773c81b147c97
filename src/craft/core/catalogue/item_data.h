#pragma once

#include "craft/core/catalogue/craft_data.h"
#include "craft/core/catalogue/rule_data.h"

namespace vornly::QuarrowEngine {

class AAction;
class ItemSlot;
class MAction;
class SAction;
class Selectable;

struct ItemData : Catalogued<ItemData, CraftData>, Wear {
  ItemType type = ItemType::Basic;
  int inventory_max = 20;

  EquipSlot equip_slot = EquipSlot::None;
  EquipSide equip_side = EquipSide::Default;
  int armor = 0;
  int bag_size = 0;
  std::vector<const BonusEffectData*> equip_bonus;

  WeaponType weapon_type = WeaponType::None;
  int damage = 0;
  float range = 1;
  float attack_anim_speed = 1;
  float attack_cooldown = 1;  // seconds
  int strike_per_attack = 0;
  float strike_interval = 0;

  int eat_hp = 0, eat_hunger = 0, eat_thirst = 0, eat_happiness = 0;
  std::vector<const BonusEffectData*> eat_bonus;
  float eat_bonus_duration = 0;  // game hours

  std::vector<const SAction*> actions;
  const ItemData* container_data = nullptr;  // what is left when it is used up or spoils
  const PlantData* plant_data = nullptr;
  const ConstructionData* construction_data = nullptr;
  const CharacterData* character_data = nullptr;
  const GroupData* projectile_group = nullptr;  // a weapon's ammunition

  Template item_prefab, equipped_prefab, projectile_prefab;

  int GetDurabilityPercent(float current_durability) const;
  bool IsWeapon() const { return type == ItemType::Equipment && weapon_type != WeaponType::None; }
  bool IsMeleeWeapon() const { return IsWeapon() && weapon_type == WeaponType::WeaponMelee; }
  bool IsRangedWeapon() const { return IsWeapon() && weapon_type == WeaponType::WeaponRanged; }
  bool CanBeDropped() const { return static_cast<bool>(item_prefab); }
  bool CanBeBuilt() const { return construction_data || character_data || plant_data; }

  /// The first of its actions that is aimed at a group of `other`, which may be none.
  const MAction* FindMergeAction(const ItemData* other) const;
  const MAction* FindMergeAction(const Selectable* other) const;
  const AAction* FindAutoAction(PlayerCharacter& character, ItemSlot& slot) const;

  void Read(Fields& fields) override;
};

/// An item that drops by chance.
struct LootData : Catalogued<LootData, SData> {
  const ItemData* item = nullptr;
  int quantity = 1;
  float probability = 1;

  /// Draws from the shared stream; true when there is something to give.
  bool Roll() const;

  void Read(Fields& fields) override;
};

}  // namespace vornly::QuarrowEngine
