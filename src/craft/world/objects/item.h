#pragma once

#include "craft/world/objects/s_object.h"

namespace vornly::QuarrowEngine {

/// An item that lies in the world. Its durability lives in its record.
class Item : public Kind<Item, ItemData> {
 public:
  int quantity = 1;
  float auto_collect_range = 0;
  bool snap_to_ground = true;
  Asset<AudioClip> take_audio;
  Template take_fx;
  Event<> onTake, onDestroy;

  /// These make its record too. None for a definition without an `item_prefab`.
  static Item* Create(const ItemData* data, Vec3 pos, int quantity = 1);
  static Item* Create(const ItemData* data, Vec3 pos, int quantity, float durability, const std::string& uid);
  /// From its record, as for every kind; none when the record or its definition is missing.
  static Item* Spawn(const std::string& uid, Object* parent = nullptr);

  DroppedItemData* SaveData() const { return PlayerData::Get().GetDroppedItem(GetUID()); }

  // An item that goes does so at once, so that nobody can take it twice: references to it read as none.

  void TakeItem();
  /// Leaves its container behind.
  void SpoilItem();
  void EatItem();
  void DestroyItem();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  bool IsCounted() const override { return !is_gone_; }

  bool is_gone_ = false;
};

}  // namespace vornly::QuarrowEngine
