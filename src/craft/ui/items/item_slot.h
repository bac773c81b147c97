#pragma once

#include "craft/core/catalogue/item_data.h"
#include "craft/core/save/inventory_data.h"
#include "craft/ui/slots/ui_slot.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vornly::QuarrowEngine {

/// A cell that shows an item, or anything else that can be crafted.
class ItemSlot : public UISlot {
 public:
  Ref<Image> icon;
  Ref<Text> value;
  // Any of these may be none.
  Ref<Text> title, dura;
  Ref<Visual> default_icon, highlight, filter;

  /// None shows it empty.
  void SetSlot(const CraftData* data, int count = 0, bool is_selected = false);
  void SetSlotCustom(const Asset<Sprite>& sicon, const std::string& caption, int count, bool is_selected);
  /// A stack with its wear; false, and empty, when there is none or the catalogue does not know it.
  bool SetStack(const InventoryData::Stack& stack, bool is_selected);
  void SetDurability(int percent, bool show_value);
  /// 0 is none, 1 yellow and 2 red.
  void SetFilter(int filter_level);
  void Select() { SetChosen(true); }
  void Unselect() { SetChosen(false); }
  void ShowTitle();
  void AnimateGain();

  const CraftData* GetCraftable() const { return item; }
  const ItemData* GetItem() const { return item ? item->GetItem() : nullptr; }
  int GetQuantity() const { return quantity; }
  int GetDurability() const { return durability; }
  /// These are none unless it lies in an item panel.
  InventoryData* GetInventory() const;
  InventoryData::Stack GetInventoryItem() const;

 protected:
  void OnStart() override;

 private:
  void OnFrame() override;
  void SetChosen(bool chosen);

  Ref<Animator> animator;
  const CraftData* item = nullptr;
  int quantity = 0, durability = 0;
  float highlight_opacity = 1;
};

/// Goes by its place on the body rather than by its place in the panel.
class EquipSlotUI : public ItemSlot {
 public:
  EquipSlot equip_slot = EquipSlot::None;

 private:
  void OnStart() override {
    ItemSlot::OnStart();
    index = static_cast<int>(equip_slot);
  }
};

}  // namespace vornly::QuarrowEngine
