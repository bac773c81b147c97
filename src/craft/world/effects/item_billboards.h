#pragma once

#include "craft/core/catalogue/item_data.h"
#include "craft/core/chance.h"
#include "craft/world/selectable.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace vornly {
class Text;
}

namespace vornly::QuarrowEngine {

/// An item's icon with the title of what it would do, turned to the camera. When its icon group lies on a
/// canvas of the screen, it is drawn over the interface where its place in the world is seen.
class ItemBillboard : public Component {
 public:
  Ref<Object> icon_group;
  Ref<Image> icon;
  Ref<Text> title;

 protected:
  void OnCreate() override { SetShown(icon_group, false); }

  /// Hidden without an item, and untitled without an action.
  void Show(Vec3 pos, const ItemData* item, const MAction* action);
};

/// Follows the pointer with the item of some slot.
class ItemPointerFX : public ItemBillboard {
 public:
  float refresh_rate = 0.1f;

 protected:
  virtual ItemSlot* FindSlot() const = 0;
  virtual Vec3 FindPosition() const = 0;
  virtual bool IsInReach(const Selectable&, const PlayerCharacter&) const { return true; }

 private:
  void OnFrame() override;

  Ref<ItemSlot> current_slot_;
  Ref<Selectable> current_select_;
  SlowTimer timer_{0};
};

class ItemDragFX : public Listed<ItemDragFX, ItemPointerFX> {
 public:
  static ItemDragFX* Get() { return GetAll().First(); }

 private:
  ItemSlot* FindSlot() const override;
  Vec3 FindPosition() const override;
  bool IsInReach(const Selectable& select, const PlayerCharacter& player) const override;
};

class ItemSelectedFX : public Listed<ItemSelectedFX, ItemPointerFX> {
 public:
  static ItemSelectedFX* Get() { return GetAll().First(); }

 private:
  ItemSlot* FindSlot() const override;
  Vec3 FindPosition() const override;
};

/// Stands over an object for as long as the selected item could be used on it.
class ItemMergeFX : public ItemBillboard {
 public:
  Ref<Selectable> target;

  /// What the selected item would do to it, if some player can.
  static const MAction* FindOffer(Selectable& select);

 private:
  void OnFrame() override;
};

/// An icon that flies from the world into its slot.
class ItemTakeFX : public Component {
 public:
  Ref<SpriteRenderer> icon;
  float fx_speed = 10;

  static void DoTakeFX(Vec3 pos, const ItemData* item, InventoryType inventory, int target_slot);

 private:
  void OnStart() override;
  void OnFrame() override;

  InventoryType inventory_target_ = InventoryType::None;
  int slot_target_ = -1;
  Vec3 start_pos_ = kZero, start_scale_ = kOne;
};

}  // namespace vornly::QuarrowEngine
