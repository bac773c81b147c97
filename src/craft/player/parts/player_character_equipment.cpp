/*
 * Moves items between the worn slots and the other inventories, and keeps the visible meshes in
 * step with what is worn. The equip and unequip methods change only the inventory data; OnFrame
 * compares that data with equipped_items and spawns or destroys meshes to match. Each move copies
 * the stack before removing it, so that its durability and uid arrive with it, and the moves
 * refuse to put a bag into its own contents.
 */
#include "craft/core/save/player_data.h"
#include "craft/core/unique_id.h"
#include "craft/player/parts/player_character_inventory.h"

namespace vornly::QuarrowEngine {
namespace {

/// A bag's contents go by the bag's own id.
bool WouldHoldItself(const InventoryData& inventory, const InventoryData::Stack& stack) {
  // A worn bag with uid X has its contents in the inventory with uid X, so moving it there would
  // put it inside itself. An empty stack never matches.
  return stack && stack->uid == inventory.uid;
}

}  // namespace

std::vector<InventoryItemData> PlayerCharacterInventory::GetAllEquippedBags() const {
  std::vector<InventoryItemData> bags;
  for (const auto& [slot, stack] : EquipData().items) {
    const ItemData* item = stack.GetItem();
    // The contents are looked up by uid, so a bag without one has nowhere to keep them and is left
    // out.
    if (item && item->bag_size > 0 && !stack.uid.empty()) bags.push_back(stack);
  }
  return bags;
}

InventoryData::Stack PlayerCharacterInventory::GetBestEquippedBag() const {
  const auto bags = GetAllEquippedBags();
  // std::ranges::max must not be given an empty range. Of bags with equal size the first is taken.
  if (bags.empty()) return std::nullopt;
  return std::ranges::max(bags, {}, [](const InventoryItemData& bag) { return bag.GetItem()->bag_size; });
}

void PlayerCharacterInventory::EquipItem(InventoryData& inventory, int islot) {
  const ItemData* item = inventory.GetItemData(islot);
  if (item && item->type == ItemType::Equipment) EquipItemTo(inventory, islot, item->equip_slot);
}

void PlayerCharacterInventory::EquipItemTo(InventoryData& inventory, int islot, EquipSlot eslot) {
  InventoryData& equipment = EquipData();
  if (&inventory == &equipment || !inventory.HasItemIn(islot) || eslot <= EquipSlot::None) return;
  const InventoryItemData stack = *inventory.GetItem(islot);
  if (!stack.GetItem()) return;

  const auto worn = equipment.GetEquippedItem(eslot);
  // The worn item goes back into the slot the new one leaves, so that slot must become empty. A
  // stack of 3 would still have 2 in it, so it can be equipped only when nothing is worn there.
  const bool can_swap = stack.quantity == 1 && stack.GetItem()->type == ItemType::Equipment;
  if (worn && (!can_swap || WouldHoldItself(inventory, worn))) return;

  inventory.RemoveItemAt(islot, 1);
  equipment.EquipItem(eslot, stack.item_id, stack.durability, stack.uid);
  if (worn) inventory.AddItemAt(worn->item_id, islot, 1, worn->durability, worn->uid);
}

void PlayerCharacterInventory::UnequipItem(EquipSlot eslot) {
  if (!EquipData().HasEquippedItem(eslot)) return;
  const InventoryItemData worn = *EquipData().GetEquippedItem(eslot);
  InventoryData* inventory = GetValidInventory(worn.GetItem(), 1);
  // With the main inventory full, the only room may be inside the very bag being taken off; it
  // then stays on. Both tests come before the removal, so a refusal loses nothing.
  if (!inventory || WouldHoldItself(*inventory, worn)) return;
  EquipData().UnequipItem(eslot);
  inventory->AddItem(worn.item_id, 1, worn.durability, worn.uid);
}

void PlayerCharacterInventory::UnequipItemTo(InventoryData& inventory, EquipSlot eslot, int islot) {
  const ItemData* item = EquipData().GetEquippedItemData(eslot);
  if (!item || &inventory == &EquipData() || islot < 0) return;
  const InventoryItemData worn = *EquipData().GetEquippedItem(eslot);
  if (WouldHoldItself(inventory, worn)) return;

  // With inventory_max 20, a stack of 19 takes one more and a stack of 20 does not. With a maximum
  // of 1, an identical item falls through to the swap below, which exchanges durability and uid.
  const bool stacks =
      inventory.IsItemIn(item->id, islot) && inventory.GetItem(islot)->quantity < item->inventory_max;
  if (stacks || !inventory.HasItemIn(islot)) {
    EquipData().UnequipItem(eslot);
    inventory.AddItemAt(worn.item_id, islot, 1, worn.durability, worn.uid);
  } else if (const ItemData* other = inventory.GetItemData(islot);
             other && other->equip_slot == item->equip_slot) {
    EquipItemTo(inventory, islot, eslot);
  }
}

void PlayerCharacterInventory::RemoveEquipItem(EquipSlot eslot) {
  // Read before the slot is emptied, since the lookup goes through the slot.
  const ItemData* item = EquipData().GetEquippedItemData(eslot);
  EquipData().UnequipItem(eslot);
  const ItemData* empty = item ? item->container_data : nullptr;
  if (empty) EquipData().EquipItem(eslot, empty->id, empty->durability, UniqueID::GenerateUniqueID());
}

void PlayerCharacterInventory::UpdateAllEquippedItemsDurability(bool weapon, float value) {
  for (auto& [slot, stack] : EquipData().items) {
    const ItemData* item = stack.GetItem();
    // Added, not subtracted: wear is a negative value.
    if (item && item->IsWeapon() == weapon && item->durability_type == DurabilityType::UsageCount)
      stack.durability += value;
  }
}

void PlayerCharacterInventory::SwapItems(InventoryData& first, int first_slot, InventoryData& second,
                                         int second_slot) {
  // Either stack may be the bag whose contents are the other side, so both directions are tested.
  if (WouldHoldItself(second, first.GetItem(first_slot)) ||
      WouldHoldItself(first, second.GetItem(second_slot)))
    return;
  PlayerData::SwapInventoryItems(first, first_slot, second, second_slot);
}

void PlayerCharacterInventory::CombineItems(InventoryData& first, int first_slot, InventoryData& second,
                                            int second_slot) {
  const auto a = first.GetItem(first_slot), b = second.GetItem(second_slot);
  if (!a || !b || a->item_id != b->item_id || !a->GetItem()) return;
  // Widened before the addition, so that two huge stacks cannot overflow an int.
  if (int64_t{a->quantity} + b->quantity >= a->GetItem()->inventory_max) return;
  PlayerData::CombineInventoryItems(first, first_slot, second, second_slot);
}

EquipAttach* PlayerCharacterInventory::GetEquipAttachment(EquipSlot slot, EquipSide side) const {
  for (EquipAttach* place : equip_attachments) {
    if (!place || slot == EquipSlot::None || place->slot != slot) continue;
    // The first match in list order wins, and Default on either side matches any side.
    if (place->side == side || place->side == EquipSide::Default || side == EquipSide::Default) return place;
  }
  return nullptr;
}

EquipItem* PlayerCharacterInventory::MeshOf(const ItemData* item) const {
  const auto found = item ? equipped_items.find(item->id) : equipped_items.end();
  return found == equipped_items.end() ? nullptr : found->second.get();
}

EquipItem* PlayerCharacterInventory::SpawnMesh(const ItemData& item) const {
  if (!item.equipped_prefab) return nullptr;
  auto& mesh = item.equipped_prefab.Instantiate(object().position()).GetOrAdd<QuarrowEngine::EquipItem>();
  mesh.data = &item;
  mesh.target = GetEquipAttachment(item.equip_slot, item.equip_side);
  mesh.target_left = GetEquipAttachment(item.equip_slot, EquipSide::Left);
  mesh.target_right = GetEquipAttachment(item.equip_slot, EquipSide::Right);
  return &mesh;
}

void PlayerCharacterInventory::OnFrame() {
  const InventoryData& equipment = EquipData();
  for (const auto& [slot, stack] : equipment.items) {
    const ItemData* item = stack.GetItem();
    // An item without a prefab gets a null entry, which keeps it from being tried again each
    // frame. Entries go by item id, so the same item in two slots shares one mesh.
    if (item && !equipped_items.contains(item->id)) equipped_items[item->id] = SpawnMesh(*item);
  }
  std::erase_if(equipped_items, [&](const auto& entry) {
    if (equipment.HasItem(entry.first, 1)) return false;
    if (entry.second) entry.second->object().Destroy();
    return true;
  });
}

}  // namespace vornly::QuarrowEngine
