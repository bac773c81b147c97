/*
 * Shows the player's own equipment; the base InitPanel must run first, as it finds the player
 * whose inventory is opened.
 */
#pragma once

#include "craft/ui/items/item_slot_panel.h"

namespace vornly::QuarrowEngine {

/// What the player wears and holds. Every slot is an `EquipSlotUI`.
class EquipPanel : public ItemSlotPanel {
 public:
  static EquipPanel* Get(int player_id) { return FindPanel<EquipPanel>(player_id); }

  void InitPanel() override {
    ItemSlotPanel::InitPanel();
    ShowOwnInventory(InventoryType::Equipment);
  }
  // Replaces the base refresh, so no slot is hidden for having an index beyond the inventory's
  // size.
  void RefreshPanel() override {
    for (UISlot* each : slots) {
      auto& slot = static_cast<ItemSlot&>(*each);
      slot.SetStack(slot.GetInventoryItem(), IsSlotSelected(slot));
    }
  }

 private:
  void OnCreate() override {
    ItemSlotPanel::OnCreate();
    unfocus_when_out = true;
  }
};

}  // namespace vornly::QuarrowEngine
