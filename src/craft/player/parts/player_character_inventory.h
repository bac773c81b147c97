#pragma once

#include <map>

#include "craft/core/save/inventory_data.h"
#include "craft/player/equip_item.h"
#include "craft/player/parts/player_part.h"

namespace vornly::QuarrowEngine {

class Item;

/// The rules for the player's three containers: the main inventory, the equipment and the bag. The items
/// themselves live in the saved game. What does not fit falls to the ground; nothing is lost.
class PlayerCharacterInventory : public PlayerPart {
 public:
  int inventory_size = 15;
  std::vector<const ItemData*> starting_items;

  Event<Item*> onTakeItem, onDropItem;
  Event<const ItemData*> onEatItem;

  InventoryData& GetInventoryData() const;
  InventoryData& EquipData() const;
  /// None without an equipped bag.
  InventoryData* BagData() const;
  InventoryData::Stack GetBestEquippedBag() const;
  std::vector<InventoryItemData> GetAllEquippedBags() const;
  /// The main inventory if it has room, else the bag if that has, else none.
  InventoryData* GetValidInventory(const ItemData* item, int quantity) const;

  int CountItem(const ItemData* item) const;
  int CountItemInGroup(const GroupData* group) const;
  bool HasItem(const ItemData* item, int quantity = 1) const { return CountItem(item) >= quantity; }
  bool HasItemInGroup(const GroupData* group, int quantity = 1) const {
    return CountItemInGroup(group) >= quantity;
  }
  bool HasEmptySlot() const;
  bool CanTakeItem(const ItemData* item, int quantity = 1) const { return GetValidInventory(item, quantity); }
  InventoryData::Stack GetFirstItemInGroup(const GroupData* group) const;

  /// Bends down first.
  void TakeItem(Item* item);
  void AutoTakeItem(Item* item);
  void GainItem(const ItemData* item, int quantity = 1) { GainItem(item, quantity, object().position()); }
  void GainItem(const ItemData* item, int quantity, Vec3 source_pos);
  void GainItem(InventoryData& inventory, const ItemData* item, int quantity);
  void EatItem(InventoryData& inventory, int slot);
  /// What cannot be dropped is built.
  void DropItem(InventoryData& inventory, int slot);
  void BuildItem(InventoryData& inventory, int slot);

  /// These give back what held the items, such as a bowl.
  void UseItem(const ItemData* item, int quantity = 1);
  void UseItem(InventoryData& inventory, const ItemData* item, int quantity);
  void UseItemInGroup(const GroupData* group, int quantity = 1);
  void UseItemInGroup(InventoryData& inventory, const GroupData* group, int quantity);
  void RemoveItem(const ItemData* item, int quantity = 1) { UseItem(item, quantity); }

  void EquipItem(InventoryData& inventory, int islot);
  void EquipItemTo(InventoryData& inventory, int islot, EquipSlot eslot);
  void UnequipItem(EquipSlot eslot);
  void UnequipItemTo(InventoryData& inventory, EquipSlot eslot, int islot);
  void RemoveEquipItem(EquipSlot eslot);
  void UpdateAllEquippedItemsDurability(bool weapon, float value);
  void SwapItems(InventoryData& first, int first_slot, InventoryData& second, int second_slot);
  void CombineItems(InventoryData& first, int first_slot, InventoryData& second, int second_slot);

  EquipAttach* GetEquipAttachment(EquipSlot slot, EquipSide side) const;
  QuarrowEngine::EquipItem* GetEquippedWeaponMesh() const {
    return MeshOf(EquipData().GetEquippedWeaponData());
  }
  QuarrowEngine::EquipItem* GetEquippedItemMesh(EquipSlot slot) const {
    return MeshOf(EquipData().GetEquippedItemData(slot));
  }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  /// Main, equipment and bag, in the order they are drawn on.
  std::vector<InventoryData*> Containers() const;
  void PickUp(Item* item);
  /// The slot that took them; -1 when they fell to the ground.
  int AddOrDrop(InventoryData& inventory, const ItemData* item, int quantity);
  void GiveBackContainer(InventoryData& inventory, const ItemData* item, int quantity);
  void Gain(InventoryData& inventory, const ItemData* item, int quantity, Vec3 source_pos);
  QuarrowEngine::EquipItem* MeshOf(const ItemData* item) const;
  QuarrowEngine::EquipItem* SpawnMesh(const ItemData& item) const;

  bool is_new_player_ = false;
  std::vector<Ref<EquipAttach>> equip_attachments;
  std::map<std::string, Ref<QuarrowEngine::EquipItem>> equipped_items;  // by item id; none without a model
};

}  // namespace vornly::QuarrowEngine
