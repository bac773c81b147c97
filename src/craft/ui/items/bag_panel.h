#pragma once

#include "craft/ui/items/item_slot_panel.h"

namespace vornly::QuarrowEngine {

/// The inside of the bag that the player wears. The HUD opens and closes it.
class BagPanel : public ItemSlotPanel {
 public:
  static BagPanel* Get(int player_id) { return FindPanel<BagPanel>(player_id); }

  void ShowBag(PlayerCharacter& player, const std::string& uid, int max) {
    if (uid.empty()) return;
    const bool is_another = uid != GetInventoryUID();
    SetInventory(InventoryType::Bag, uid, max);
    SetPlayer(&player);
    if (is_another) RefreshPanel();
    SetVisible(true);
  }
  void HideBag() {
    SetInventory(InventoryType::Bag, "", 0);
    SetVisible(false);
  }

 private:
  void OnCreate() override {
    ItemSlotPanel::OnCreate();
    unfocus_when_out = true;
  }
};

}  // namespace vornly::QuarrowEngine
