#pragma once

#include "craft/core/catalogue/item_data.h"
#include "craft/world/selectable.h"

// The devices that open a panel when they are used.

namespace vornly::QuarrowEngine {

/// Offers its groups of recipes to a player within its range.
class CraftStation : public Listed<CraftStation, SelectablePart> {
 public:
  Groups craft_groups;
  float range = 3;

  /// A preview does not count.
  static CraftStation* GetNearestInRange(Vec3 pos);
  bool HasCrafting() const { return !craft_groups.empty(); }

 private:
  void OnCreate() override;
};

/// Its items are the inventory that has the object's uid.
class Storage : public Listed<Storage, SelectablePart> {
 public:
  int storage_size = 10;
  std::vector<const SData*> starting_items;  // items and loot, given once

  void OpenStorage(PlayerCharacter* player);

 private:
  void OnStart() override;
};

class MixingPot : public SelectablePart {
 public:
  std::vector<const ItemData*> recipes;
  int max_items = 6;
  bool clear_on_mix = false;

 private:
  void OnStart() override;
};

/// Opens the lid while the object's inventory is on screen.
class ChestAnim : public SelectablePart {
 public:
  Ref<Object> chest_lid, chest_lid_outline;

 private:
  void OnStart() override;
  void OnFrame() override;

  Quat start_rot_ = kNoRotation;
};

}  // namespace vornly::QuarrowEngine
