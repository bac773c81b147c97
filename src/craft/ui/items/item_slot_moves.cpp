/*
 * Decides what happens when one item slot is put onto another, by click or by drag. MergeSlots
 * brings both slots up to date and then cancels, combines, runs a merge action, swaps or moves a
 * single unit. Moves that touch equipment are routed through MoveEquipment, so that the player's
 * equip and unequip calls handle them.
 */
#include "craft/core/unique_id.h"
#include "craft/player/parts/player_character_inventory.h"
#include "craft/ui/items/item_slot_panel.h"
#include "craft/world/actions/action.h"

namespace vornly::QuarrowEngine {
namespace {

// The slot must have an inventory; MergeSlots makes sure of that through CatchUp before any helper
// asks.
bool IsEquipment(const ItemSlot& slot) { return slot.GetInventory()->type == InventoryType::Equipment; }

/// What a slot shows can be a tenth of a second old, and some slots stand for no inventory at all.
bool CatchUp(ItemSlot& slot) {
  if (!slot.GetInventory() || slot.index < 0) return false;
  slot.SetStack(slot.GetInventoryItem(), slot.IsSelected());
  return true;
}

}  // namespace

void ItemSlotPanel::MergeSlots(ItemSlot& selected, ItemSlot& clicked) {
  if (!current_player || !CatchUp(selected) || !CatchUp(clicked)) return;
  const ItemData *a = selected.GetItem(), *b = clicked.GetItem();
  if (a && b) {
    if (&selected == &clicked) return CancelSelection();
    if (a == b && !limit_one_item) return CombineItems(selected, clicked);
    // Either item may carry the action, so both directions are tried, the selected one first.
    if (TryMergeAction(selected, clicked) || TryMergeAction(clicked, selected)) return;
  }
  // Reached with equal items when both slots are empty, or when a panel limited to one item
  // already holds the same one.
  if (a == b) return;

  const bool singles = selected.GetQuantity() < 2 && clicked.GetQuantity() < 2;
  if (singles || !limit_one_item || selected.GetInventory() == clicked.GetInventory()) {
    SwapItems(selected, clicked);
  } else if (!clicked.GetInventoryItem()) {
    // With limit_one_item set, 5 units dropped on an empty slot of another inventory move one and
    // leave 4. If that slot holds a different item, nothing happens.
    SetOneItem(selected, clicked);
  }
}

bool ItemSlotPanel::TryMergeAction(ItemSlot& slot_action, ItemSlot& slot_other) {
  const MAction* action = slot_action.GetItem()->FindMergeAction(slot_other.GetItem());
  if (!action || !action->CanDoAction(*current_player, slot_action, slot_other)) return false;
  action->DoAction(*current_player, slot_action, slot_other);
  CancelPlayerSelection();
  return true;
}

void ItemSlotPanel::CombineItems(ItemSlot& source, ItemSlot& target) {
  // Equal items are not stacked into or out of equipment, and the selection stays as it was.
  if (IsEquipment(source) || IsEquipment(target)) return;
  current_player->Inventory()->CombineItems(*source.GetInventory(), source.index, *target.GetInventory(),
                                            target.index);
  CancelPlayerSelection();
}

bool ItemSlotPanel::MoveEquipment(ItemSlot& source, ItemSlot& target) {
  PlayerCharacterInventory& inventory = *current_player->Inventory();
  if (IsEquipment(target)) {
    inventory.EquipItem(*source.GetInventory(), source.index);
  } else if (IsEquipment(source)) {
    // For an equipment slot the index is its EquipSlot number, which makes the cast valid.
    inventory.UnequipItemTo(*target.GetInventory(), static_cast<EquipSlot>(source.index), target.index);
  }
  // Tells whether equipment was involved, not whether the move succeeded; callers use it to skip
  // the plain inventory path.
  return IsEquipment(source) || IsEquipment(target);
}

void ItemSlotPanel::SwapItems(ItemSlot& source, ItemSlot& target) {
  if (!MoveEquipment(source, target)) {
    current_player->Inventory()->SwapItems(*source.GetInventory(), source.index, *target.GetInventory(),
                                           target.index);
  }
  CancelPlayerSelection();
}

void ItemSlotPanel::SetOneItem(ItemSlot& source, ItemSlot& target) {
  // A copy, because the removal below may change or clear the original stack. The source is sure
  // to hold one here: the target is empty and the two items differ.
  const InventoryItemData stack = *source.GetInventoryItem();
  if (!MoveEquipment(source, target)) {
    source.GetInventory()->RemoveItemAt(source.index, 1);
    // The moved unit keeps its durability but gets its own id, since the rest of the stack may
    // remain under the old one.
    target.GetInventory()->AddItemAt(stack.item_id, target.index, 1, stack.durability,
                                     UniqueID::GenerateUniqueID());
  }
}

}  // namespace vornly::QuarrowEngine
