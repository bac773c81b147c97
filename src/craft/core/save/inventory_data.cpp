/*
 * Keeps an inventory as a map from slot number to stack, where a missing slot and a stack without
 * quantity both count as empty. Adding looks for a stack with room, then for an empty slot, and
 * passes -1 along when there is neither. Equipment uses the same map with the `EquipSlot` value as
 * its slot number. The inventories themselves are held by `PlayerData`, which the static getters
 * ask by uid.
 */
#include "craft/core/save/inventory_data.h"

#include "craft/core/catalogue/item_data.h"
#include "craft/core/save/player_data.h"
#include "craft/core/unique_id.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

// The stack limit for an id that the catalogue does not know.
constexpr int kUnknownItemMax = 999;

bool IsInGroup(const InventoryItemData& stack, const GroupData* group) {
  const ItemData* item = stack.GetItem();
  return item && stack.quantity > 0 && item->HasGroup(group);
}

}  // namespace

const ItemData* InventoryItemData::GetItem() const { return ItemData::Get(item_id); }

InventoryData* InventoryData::Get(InventoryType type, const std::string& uid) {
  return PlayerData::Get().GetInventory(type, uid);
}

InventoryData* InventoryData::Get(InventoryType type, int player_id) {
  return Get(type, PlayerData::GetPlayerUID(player_id));
}

// Equipment is looked up under a uid of its own, apart from the player's other inventory.
InventoryData* InventoryData::GetEquip(InventoryType type, int player_id) {
  return Get(type, PlayerData::GetPlayerEquipUID(player_id));
}

bool InventoryData::Exists(const std::string& uid) { return PlayerData::Get().HasInventory(uid); }

InventoryData::Stack InventoryData::GetItem(int slot) const {
  const InventoryItemData* stack = items.Find(slot);
  return stack ? Stack(*stack) : std::nullopt;
}

const ItemData* InventoryData::GetItemData(int slot) const {
  const InventoryItemData* stack = items.Find(slot);
  return stack ? stack->GetItem() : nullptr;
}

bool InventoryData::HasItemIn(int slot) const {
  const InventoryItemData* stack = items.Find(slot);
  return stack && stack->quantity > 0;
}

bool InventoryData::IsItemIn(const std::string& item_id, int slot) const {
  return HasItemIn(slot) && items.Find(slot)->item_id == item_id;
}

int InventoryData::CountItem(const std::string& item_id) const {
  int count = 0;
  for (const auto& [slot, stack] : items) {
    if (stack.item_id == item_id) count = SaturatingSum(count, stack.quantity);
  }
  return count;
}

int InventoryData::CountItemInGroup(const GroupData* group) const {
  int count = 0;
  for (const auto& [slot, stack] : items) {
    if (IsInGroup(stack, group)) count = SaturatingSum(count, stack.quantity);
  }
  return count;
}

int InventoryData::GetFirstSlotInGroup(const GroupData* group) const {
  for (const auto& [slot, stack] : items) {
    if (IsInGroup(stack, group)) return slot;
  }
  return -1;
}

int InventoryData::GetFirstEmptySlot() const {
  // Starts from 0 each time, so a gap left by a removed stack is filled before later slots.
  for (int slot = 0; slot < size; ++slot) {
    if (!HasItemIn(slot)) return slot;
  }
  return -1;
}

// `slot_max` is the most that a stack may already hold to be chosen, not the limit of the slot.
int InventoryData::GetFirstItemSlot(const std::string& item_id, int slot_max) const {
  for (const auto& [slot, stack] : items) {
    if (stack.item_id == item_id && stack.quantity <= slot_max) return slot;
  }
  return GetFirstEmptySlot();
}

int InventoryData::SlotFor(const std::string& item_id, int quantity) const {
  const ItemData* item = ItemData::Get(item_id);
  // With a limit of 20 and 5 to add, a stack of 15 is chosen and one of 16 is passed over. A
  // negative quantity counts as 0, so it cannot raise the limit.
  return GetFirstItemSlot(item_id, (item ? item->inventory_max : kUnknownItemMax) - std::max(quantity, 0));
}

int InventoryData::AddItem(const std::string& item_id, int quantity, float durability,
                           const std::string& stack_uid) {
  if (quantity <= 0 || item_id.empty()) return -1;
  const int slot = SlotFor(item_id, quantity);
  // Without room the slot is -1, which `AddItemAt` ignores; the caller learns of it from the
  // returned slot.
  AddItemAt(item_id, slot, quantity, durability, stack_uid);
  return slot;
}

int InventoryData::AddNewItem(const ItemData& item, int quantity) {
  return AddItem(item.id, quantity, item.durability, UniqueID::GenerateUniqueID());
}

void InventoryData::AddItemAt(const std::string& item_id, int slot, int quantity, float durability,
                              const std::string& stack_uid) {
  if (quantity <= 0 || slot < 0 || item_id.empty()) return;
  InventoryItemData added{item_id, quantity, durability, stack_uid};
  if (HasItemIn(slot)) {
    const InventoryItemData& old = *items.Find(slot);
    // Another item in the slot is left alone, and nothing is added.
    if (old.item_id != item_id) return;
    added.quantity = SaturatingSum(quantity, old.quantity);
    // The mean weighted by quantity, over the new total: 1 at 100 joining 3 at 60 gives 280 / 4 =
    // 70. The merged stack takes the uid passed in.
    added.durability = (quantity * durability + old.quantity * old.durability) / added.quantity;
  }
  items[slot] = std::move(added);
}

// The id is taken by value, so it outlasts the stack that a caller may have read it from.
void InventoryData::RemoveItem(std::string item_id, int quantity) {
  for (const auto& [slot, stack] : items) {
    if (quantity <= 0) return;
    if (stack.item_id != item_id || stack.quantity <= 0) continue;
    // Taking 5 from stacks of 3 and 4 uses up the first and leaves 2 in the second. If there are
    // too few, all of them go, without notice to the caller.
    const int taken = std::min(quantity, stack.quantity);
    quantity -= taken;
    RemoveItemAt(slot, taken);
  }
}

void InventoryData::RemoveItemAt(int slot, int quantity) {
  if (slot < 0 || quantity < 0 || !HasItemIn(slot)) return;
  // A stack that reaches 0 is removed rather than kept empty.
  if ((items.Find(slot)->quantity -= quantity) <= 0) items.Remove(slot);
}

void InventoryData::SwapItemSlots(int slot1, int slot2) {
  PlayerData::SwapInventoryItems(*this, slot1, *this, slot2);
}

void InventoryData::AddItemDurability(int slot, float value) {
  // There is no limit at either end. Durability that falls to 0 is acted on at the next
  // `UpdateAllDurability`.
  if (InventoryItemData* stack = items.Find(slot)) stack->durability += value;
}

void InventoryData::UpdateAllDurability(float game_speed) {
  // Slots are collected first and changed afterwards, since removing and adding stacks would alter
  // the map during the walk.
  std::vector<int> spent;
  for (auto& [slot, stack] : items) {
    const ItemData* item = stack.GetItem();
    if (!item) continue;
    // Spoilage runs in every inventory, usage time only while the item is in an equipment
    // inventory.
    if (item->durability_type == DurabilityType::Spoilage ||
        (item->durability_type == DurabilityType::UsageTime && type == InventoryType::Equipment)) {
      stack.durability -= Time::Delta() * game_speed;
    }
    // Tested for other kinds of durability too, so an item worn down by `AddItemDurability` is
    // also caught here.
    if (item->HasDurability() && stack.durability <= 0) spent.push_back(slot);
  }
  for (const int slot : spent) {
    // Copied out, because the quantity and the item are still needed once the slot is cleared.
    const InventoryItemData stack = *GetItem(slot);
    items.Remove(slot);
    // The item is known to exist, as unknown ones were skipped in the walk above.
    if (const ItemData* container = stack.GetItem()->container_data) {
      // Works only because the slot was cleared first: `AddItemAt` refuses a slot that holds
      // another item. Three spent items leave three containers.
      AddItemAt(container->id, slot, stack.quantity, container->durability, UniqueID::GenerateUniqueID());
    }
  }
}

void InventoryData::EquipItem(EquipSlot slot, const std::string& item_id, float durability,
                              const std::string& stack_uid) {
  // Replaces whatever the slot held, so a caller who wants to keep the old item has to take it out
  // beforehand.
  items[static_cast<int>(slot)] = {item_id, 1, durability, stack_uid};
}

EquipSlot InventoryData::GetEquippedWeaponSlot() const {
  for (const auto& [slot, stack] : items) {
    // The first weapon in the map's order wins; its key turns back into the `EquipSlot` that
    // `EquipItem` stored it under.
    if (const ItemData* item = stack.GetItem(); item && item->IsWeapon()) return EquipSlot{slot};
  }
  return EquipSlot::None;
}

InventoryData::Stack InventoryData::GetEquippedWeapon() const {
  const EquipSlot slot = GetEquippedWeaponSlot();
  return slot == EquipSlot::None ? std::nullopt : GetEquippedItem(slot);
}

const ItemData* InventoryData::GetEquippedWeaponData() const {
  const EquipSlot slot = GetEquippedWeaponSlot();
  return slot == EquipSlot::None ? nullptr : GetEquippedItemData(slot);
}

}  // namespace vornly::QuarrowEngine
