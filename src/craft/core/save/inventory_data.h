#pragma once

#include <optional>
#include <string>

#include "craft/core/catalogue/enums.h"
#include "engine/core/dictionary.h"

namespace vornly::QuarrowEngine {

struct GroupData;
struct ItemData;

/// The stack in one slot.
struct InventoryItemData {
  std::string item_id;
  int quantity = 0;
  float durability = 0;
  std::string uid;

  /// None for an id that the catalogue lacks.
  const ItemData* GetItem() const;
};

/// Slots of items, and the rules for filling and emptying them. "First" means first in the dictionary's entry
/// order, not in slot order. Stacks are handed out as copies, so they can be read after the slot has changed.
struct InventoryData {
  using Stack = std::optional<InventoryItemData>;

  Dictionary<int, InventoryItemData> items;  // in equipment the keys are `EquipSlot` numbers
  InventoryType type = InventoryType::None;
  std::string uid;
  int size = 99;

  /// Of the loaded game, made on first use; none for an empty uid. They stay in place while it is loaded.
  static InventoryData* Get(InventoryType type, const std::string& uid);
  static InventoryData* Get(InventoryType type, int player_id);
  static InventoryData* GetEquip(InventoryType type, int player_id);
  static bool Exists(const std::string& uid);

  Stack GetItem(int slot) const;
  const ItemData* GetItemData(int slot) const;
  bool HasItemIn(int slot) const;
  bool IsItemIn(const std::string& item_id, int slot) const;
  int CountItem(const std::string& item_id) const;
  bool HasItem(const std::string& item_id, int quantity = 1) const { return CountItem(item_id) >= quantity; }
  int CountItemInGroup(const GroupData* group) const;
  bool HasItemInGroup(const GroupData* group, int quantity = 1) const {
    return CountItemInGroup(group) >= quantity;
  }
  Stack GetFirstItemInGroup(const GroupData* group) const { return GetItem(GetFirstSlotInGroup(group)); }

  /// These answer -1 for none.
  int GetFirstSlotInGroup(const GroupData* group) const;
  int GetFirstEmptySlot() const;
  /// The first stack of that item with at most `slot_max`, or else the first empty slot.
  int GetFirstItemSlot(const std::string& item_id, int slot_max) const;

  bool HasEmptySlot() const { return GetFirstEmptySlot() >= 0; }
  bool CanTakeItem(const std::string& item_id, int quantity) const { return SlotFor(item_id, quantity) >= 0; }

  /// Whole, into one slot, which it answers; -1 when there is no room.
  int AddItem(const std::string& item_id, int quantity, float durability, const std::string& stack_uid);
  /// A fresh stack: at full durability, with a new uid.
  int AddNewItem(const ItemData& item, int quantity);
  /// Knows no stack limit, and does nothing when the slot holds another item.
  void AddItemAt(const std::string& item_id, int slot, int quantity, float durability,
                 const std::string& stack_uid);
  void RemoveItem(std::string item_id, int quantity);
  void RemoveItemAt(int slot, int quantity);
  void SwapItemSlots(int slot1, int slot2);
  void AddItemDurability(int slot, float value);
  /// Spoils and wears for one frame at `game_speed` game hours a second, and removes what is used up.
  void UpdateAllDurability(float game_speed);

  void EquipItem(EquipSlot slot, const std::string& item_id, float durability, const std::string& stack_uid);
  void UnequipItem(EquipSlot slot) { items.Remove(static_cast<int>(slot)); }
  bool HasEquippedItem(EquipSlot slot) const { return HasItemIn(static_cast<int>(slot)); }
  Stack GetEquippedItem(EquipSlot slot) const { return GetItem(static_cast<int>(slot)); }
  const ItemData* GetEquippedItemData(EquipSlot slot) const { return GetItemData(static_cast<int>(slot)); }
  EquipSlot GetEquippedWeaponSlot() const;
  Stack GetEquippedWeapon() const;
  const ItemData* GetEquippedWeaponData() const;

 private:
  int SlotFor(const std::string& item_id, int quantity) const;
};

}  // namespace vornly::QuarrowEngine
