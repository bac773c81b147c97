#pragma once

#include "craft/ui/items/item_slot.h"
#include "craft/ui/slots/ui_slot_panel.h"

namespace vornly::QuarrowEngine {

class PlayerCharacter;

/// Shows one saved inventory, and turns clicks and drags on it into moves. Every slot is an `ItemSlot`.
class ItemSlotPanel : public UISlotPanel {
 public:
  /// Equal items do not combine, and stacks cross to another inventory one piece at a time.
  bool limit_one_item = false;

  Event<ItemSlot&> onSelectSlot;
  /// The selected or dragged slot and its target, whatever came of it.
  Event<ItemSlot&, ItemSlot&> onMergeSlot;

  static const Registry<ItemSlotPanel>& GetAll();
  static ItemSlotPanel* Get(InventoryType type);
  static ItemSlotPanel* Get(const std::string& inventory_uid);
  static void CancelSelectionAll();
  static ItemSlot* GetSelectedSlotInAllPanels();
  static ItemSlot* GetDragSlotInAllPanels();

  /// Finds its player; the HUD calls it every frame.
  virtual void InitPanel();
  void RefreshPanel() override;

  void SetInventory(InventoryType type, std::string uid, int size);
  bool IsInventorySet() const { return inventory_type != InventoryType::None; }
  InventoryData* GetInventory() const { return InventoryData::Get(inventory_type, inventory_uid); }
  const std::string& GetInventoryUID() const { return inventory_uid; }
  void SetPlayer(PlayerCharacter* player);
  PlayerCharacter* GetPlayer() const;
  int GetPlayerID() const;

  ItemSlot* GetSlotByIndex(int slot_index) const { return static_cast<ItemSlot*>(GetSlot(slot_index)); }
  Vec3 GetSlotWorldPosition(int slot) const {
    return GetSlot(slot) ? GetSlot(slot)->object().position() : kZero;
  }
  bool HasSlotSelected() const { return selected_slot >= 0; }
  int GetSelectedSlotIndex() const { return selected_slot; }
  ItemSlot* GetSelectedSlot() const { return GetSlotByIndex(selected_slot); }
  void CancelSelection() { selected_slot = selected_right_slot = -1; }
  /// In the whole HUD.
  void CancelPlayerSelection();

  /// Combines, merges by an action, moves one piece or swaps: whichever applies first.
  void MergeSlots(ItemSlot& selected, ItemSlot& clicked);

 protected:
  void OnCreate() override;
  void OnStart() override;

  template <class Panel>
  static Panel* FindPanel(int player_id) {
    return static_cast<Panel*>(GetAll().Find([player_id](ItemSlotPanel& panel) {
      return panel.GetPlayer() && panel.GetPlayerID() == player_id && dynamic_cast<Panel*>(&panel);
    }));
  }

  /// Binds and shows one of the player's own inventories, once the saved game has it.
  void ShowOwnInventory(InventoryType type);
  /// For a panel that a thing in the world has opened.
  void HideIfOutOfReach(const Selectable* opener);
  bool IsSlotSelected(const UISlot& slot) const {
    return slot.index == selected_slot || slot.index == selected_right_slot;
  }

 private:
  void OnClick(ItemSlot& slot);
  void OnClickRight(ItemSlot& slot);
  void OnDragEnd(ItemSlot& slot);
  void OnDragTo(ItemSlot& slot, UISlot& target);
  void HideItemMenu();

  bool TryMergeAction(ItemSlot& slot_action, ItemSlot& slot_other);
  void CombineItems(ItemSlot& source, ItemSlot& target);
  bool MoveEquipment(ItemSlot& source, ItemSlot& target);
  void SwapItems(ItemSlot& source, ItemSlot& target);
  void SetOneItem(ItemSlot& source, ItemSlot& target);

  Ref<PlayerCharacter> current_player;
  InventoryType inventory_type = InventoryType::None;
  std::string inventory_uid;
  int inventory_size = 99;
  int selected_slot = -1;
  int selected_right_slot = -1;  // whose action menu is open
};

}  // namespace vornly::QuarrowEngine
