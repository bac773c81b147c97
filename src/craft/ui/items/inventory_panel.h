#pragma once

#include "craft/ui/items/item_slot_panel.h"

namespace vornly::QuarrowEngine {

/// The bar of the main inventory. The digit keys press its first ten slots.
class InventoryPanel : public ItemSlotPanel {
 public:
  static InventoryPanel* Get(int player_id) { return FindPanel<InventoryPanel>(player_id); }

  void InitPanel() override {
    ItemSlotPanel::InitPanel();
    ShowOwnInventory(InventoryType::Inventory);
  }

 private:
  void OnCreate() override {
    ItemSlotPanel::OnCreate();
    unfocus_when_out = true;
    for (UISlot* slot : slots) slot->onPressKey.Add(this, &InventoryPanel::OnPressShortcut);
  }
  void OnPressShortcut(UISlot* slot) {
    CancelSelection();
    PressSlot(slot->index);
  }
};

}  // namespace vornly::QuarrowEngine
