/*
 * Connects a panel of item slots to an inventory and turns slot events into selecting, merging,
 * using and dropping items. SetInventory picks what is shown, RefreshPanel copies it into the
 * slots, and OnStart wires the events. Panels share a registry, so a slot selected in one can be
 * merged with a slot clicked in another.
 */
#include "craft/ui/items/item_slot_panel.h"

#include "craft/core/save/player_data.h"
#include "craft/player/player_character.h"
#include "craft/player/player_controls_mouse.h"
#include "craft/ui/player_ui.h"
#include "craft/ui/selectors/action_selector_ui.h"
#include "craft/world/actions/action.h"
#include "craft/world/selectable.h"

namespace vornly::QuarrowEngine {
namespace {

Registry<ItemSlotPanel> item_panels;

}  // namespace

const Registry<ItemSlotPanel>& ItemSlotPanel::GetAll() { return item_panels; }

ItemSlotPanel* ItemSlotPanel::Get(InventoryType type) {
  return item_panels.Find([type](const ItemSlotPanel& panel) { return panel.inventory_type == type; });
}

ItemSlotPanel* ItemSlotPanel::Get(const std::string& uid) {
  return item_panels.Find([&uid](const ItemSlotPanel& panel) { return panel.inventory_uid == uid; });
}

void ItemSlotPanel::CancelSelectionAll() {
  for (ItemSlotPanel& panel : item_panels) panel.CancelSelection();
}

ItemSlot* ItemSlotPanel::GetSelectedSlotInAllPanels() {
  // A null slot counts as no match, so this finds the first panel that has a selection. OnClick
  // clears the other panels before selecting, which keeps it to one.
  const ItemSlotPanel* panel = item_panels.Find(std::mem_fn(&ItemSlotPanel::GetSelectedSlot));
  return panel ? panel->GetSelectedSlot() : nullptr;
}

ItemSlot* ItemSlotPanel::GetDragSlotInAllPanels() {
  const ItemSlotPanel* panel = item_panels.Find(std::mem_fn(&ItemSlotPanel::GetDragSlot));
  return panel ? static_cast<ItemSlot*>(panel->GetDragSlot()) : nullptr;
}

void ItemSlotPanel::SetPlayer(PlayerCharacter* player) { current_player = player; }

PlayerCharacter* ItemSlotPanel::GetPlayer() const { return current_player; }

// Yields 0 when there is no player, so the result alone does not prove that one is set.
int ItemSlotPanel::GetPlayerID() const { return current_player ? current_player->player_id : 0; }

void ItemSlotPanel::SetInventory(InventoryType type, std::string uid, int size) {
  // The selection is an index, which would point at an unrelated item in another inventory.
  if (uid != inventory_uid) CancelSelection();
  inventory_type = type;
  inventory_uid = std::move(uid);
  inventory_size = size;
  // The size is also written into the inventory data itself, so it affects more than the display.
  if (InventoryData* inventory = GetInventory()) inventory->size = size;
}

void ItemSlotPanel::OnCreate() {
  UISlotPanel::OnCreate();
  item_panels.Add(this);
}

void ItemSlotPanel::OnStart() {
  // Wraps a handler so that events are dropped while no player is set; OnClickRight and OnDragEnd
  // rely on this when they dereference current_player.
  const auto on_slot = [this](void (ItemSlotPanel::*handler)(ItemSlot&)) {
    return [this, handler](UISlot* slot) {
      if (current_player) (this->*handler)(static_cast<ItemSlot&>(*slot));
    };
  };
  PlayerControlsMouse::Get()->onRightClick.Add(this, [this](Vec3) { CancelSelection(); });
  for (auto* event : {&onClickSlot, &onPressAccept}) event->Add(this, on_slot(&ItemSlotPanel::OnClick));
  for (auto* event : {&onRightClickSlot, &onDoubleClickSlot, &onLongClickSlot, &onPressUse}) {
    event->Add(this, on_slot(&ItemSlotPanel::OnClickRight));
  }
  onDragStart.Add(this, [this](UISlot*) { CancelSelection(); });
  onDragEnd.Add(this, on_slot(&ItemSlotPanel::OnDragEnd));
  // Not wrapped like the others, as the target may be another kind of slot; MergeSlots checks for
  // the player itself.
  onDragTo.Add(this,
               [this](UISlot* slot, UISlot* target) { OnDragTo(static_cast<ItemSlot&>(*slot), *target); });
  onPressCancel.Add(this, [](UISlot*) {
    CancelSelectionAll();
    UnfocusAll();
  });
  // Virtual, so a derived panel opens its own inventory here, after the events are wired.
  InitPanel();
}

void ItemSlotPanel::InitPanel() {
  if (!current_player) current_player = PlayerOf(object());
}

void ItemSlotPanel::ShowOwnInventory(InventoryType type) {
  // An inventory that is already set is left alone, so calling this again changes nothing.
  if (IsInventorySet() || !current_player || !PlayerData::Get().HasInventory(GetPlayerID())) return;
  const InventoryData& own =
      type == InventoryType::Equipment ? current_player->EquipData() : current_player->GetInventoryData();
  SetInventory(type, own.uid, own.size);
  Show(true);
}

void ItemSlotPanel::HideIfOutOfReach(const Selectable* opener) {
  if (!IsVisible() || !current_player) return;
  // The margin of a fifth keeps the panel from closing right at the edge: with a use range of 2 it
  // closes beyond 2.4. A null opener closes it as well.
  if (!opener ||
      Distance(opener->GetPosition(), current_player->object().position()) > 1.2f * opener->use_range)
    Hide();
}

void ItemSlotPanel::RefreshPanel() {
  const InventoryData* inventory = GetInventory();
  if (!inventory) return;
  for (UISlot* slot : slots) {
    const auto stack = inventory->GetItem(slot->index);
    // With a size of 10, slot 9 is shown even when empty, while slot 12 is shown only if it holds
    // a known item, which thus stays reachable.
    if (slot->index >= inventory_size && !(stack && stack->GetItem())) {
      slot->Hide();
    } else {
      static_cast<ItemSlot*>(slot)->SetStack(stack, IsSlotSelected(*slot));
    }
  }
  // The selected item may have been used up or moved elsewhere since the last refresh.
  if (GetSelectedSlot() && !inventory->GetItemData(selected_slot)) CancelSelection();
}

void ItemSlotPanel::CancelPlayerSelection() {
  CancelSelection();
  if (current_player) PlayerUI::CancelSelectionOf(GetPlayerID());
}

void ItemSlotPanel::HideItemMenu() {
  if (ActionSelectorUI* menu = ActionSelectorUI::Get(GetPlayerID())) menu->Hide();
}

void ItemSlotPanel::OnClick(ItemSlot& slot) {
  HideItemMenu();
  // Clicking the slot whose menu was opened only dismisses it. The exchange forgets that slot on
  // any click, so a second click selects as usual.
  if (std::exchange(selected_right_slot, -1) == slot.index) return CancelSelection();
  // The selected slot may belong to another panel; this is how items travel between inventories.
  if (ItemSlot* selected = GetSelectedSlotInAllPanels()) {
    MergeSlots(*selected, slot);
    onMergeSlot(*selected, slot);
  } else if (slot.GetItem()) {
    CancelSelectionAll();
    selected_slot = slot.index;
    onSelectSlot(slot);
  }
}

void ItemSlotPanel::OnClickRight(ItemSlot& slot) {
  CancelSelection();
  HideItemMenu();
  const ItemData* item = slot.GetItem();
  if (!item) return;
  if (const AAction* action = item->FindAutoAction(*current_player, slot))
    action->DoAction(*current_player, slot);
  ActionSelectorUI* menu = ActionSelectorUI::Get(GetPlayerID());
  // The stack is read again because the automatic action above may have used up the item.
  if (!menu || !slot.GetInventoryItem() || item->actions.empty()) return;
  // Remembered so that OnClick can recognise a click on this same slot.
  selected_right_slot = slot.index;
  menu->Show(slot);
}

void ItemSlotPanel::OnDragEnd(ItemSlot& slot) {
  PlayerControlsMouse& mouse = *PlayerControlsMouse::Get();
  // The pointer's own frame comes after the interface's, so what it last found is from before the drag.
  if (!slot.GetItem() || !mouse.Aim()) return;
  Selectable* target = mouse.GetNearestRaycastList(mouse.GetPointingPos());
  const MAction* action = slot.GetItem()->FindMergeAction(target);
  // The distance counts from the player, so pointing at a far target is not enough.
  if (!action || !target->IsInUseRange(current_player->object().position())) return;
  if (action->CanDoAction(*current_player, slot, *target)) action->DoAction(*current_player, slot, *target);
}

void ItemSlotPanel::OnDragTo(ItemSlot& slot, UISlot& target) {
  // A drag can end on a slot that holds no items, such as a category, and is then ignored.
  auto* other = dynamic_cast<ItemSlot*>(&target);
  if (!other) return;
  MergeSlots(slot, *other);
  onMergeSlot(slot, *other);
}

}  // namespace vornly::QuarrowEngine
