/*
 * Holds what the player carries in up to three containers: the main inventory, the worn equipment
 * and the contents of the best worn bag. Counting and using go through all three by way of
 * Containers, while new items go where GetValidInventory finds room, in the main inventory or the
 * bag. Gains pass through Gain and AddOrDrop, which leave on the ground what does not fit, so
 * nothing gained is lost. Eating and using remove the item first and then hand back its container
 * through GiveBackContainer.
 */
#include "craft/player/parts/player_character_inventory.h"

#include <climits>

#include "craft/core/save/player_data.h"
#include "craft/core/the_audio.h"
#include "craft/core/unique_id.h"
#include "craft/player/parts/player_character_attribute.h"
#include "craft/player/parts/player_character_craft.h"
#include "craft/ui/player_ui.h"
#include "craft/world/creatures/character.h"
#include "craft/world/effects/item_billboards.h"
#include "craft/world/objects/buildable.h"
#include "craft/world/objects/construction.h"
#include "craft/world/objects/item.h"
#include "craft/world/objects/plant.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kPickUpTime = 0.4f;

}  // namespace

InventoryData& PlayerCharacterInventory::GetInventoryData() const {
  return *InventoryData::Get(InventoryType::Inventory, character->player_id);
}

InventoryData& PlayerCharacterInventory::EquipData() const {
  return *InventoryData::GetEquip(InventoryType::Equipment, character->player_id);
}

InventoryData* PlayerCharacterInventory::BagData() const {
  const auto bag = GetBestEquippedBag();
  if (!bag) return nullptr;
  InventoryData* contents = InventoryData::Get(InventoryType::Bag, bag->uid);
  // The size comes from the item worn, and is set again on each call.
  contents->size = bag->GetItem()->bag_size;
  return contents;
}

std::vector<InventoryData*> PlayerCharacterInventory::Containers() const {
  // The order matters: UseItem and GetFirstItemInGroup take from the main inventory first, then
  // from what is worn, then from the bag.
  std::vector containers{&GetInventoryData(), &EquipData(), BagData()};
  std::erase(containers, nullptr);
  return containers;
}

InventoryData* PlayerCharacterInventory::GetValidInventory(const ItemData* item, int quantity) const {
  // Worn slots are not offered. One inventory must take the whole quantity, as it is not split
  // between the two.
  for (InventoryData* inventory : {&GetInventoryData(), BagData()}) {
    if (item && inventory && inventory->CanTakeItem(item->id, quantity)) return inventory;
  }
  return nullptr;
}

int PlayerCharacterInventory::CountItem(const ItemData* item) const {
  // Summed in 64 bits and capped, so that several huge stacks cannot wrap to a negative count.
  int64_t count = 0;
  for (const InventoryData* inventory : Containers()) count += item ? inventory->CountItem(item->id) : 0;
  return static_cast<int>(std::min<int64_t>(count, INT_MAX));
}

int PlayerCharacterInventory::CountItemInGroup(const GroupData* group) const {
  int64_t count = 0;
  for (const InventoryData* inventory : Containers()) count += inventory->CountItemInGroup(group);
  return static_cast<int>(std::min<int64_t>(count, INT_MAX));
}

bool PlayerCharacterInventory::HasEmptySlot() const {
  return GetInventoryData().HasEmptySlot() || (BagData() && BagData()->HasEmptySlot());
}

InventoryData::Stack PlayerCharacterInventory::GetFirstItemInGroup(const GroupData* group) const {
  for (InventoryData* inventory : Containers()) {
    if (auto stack = inventory->GetFirstItemInGroup(group)) return stack;
  }
  return std::nullopt;
}

void PlayerCharacterInventory::OnCreate() {
  PlayerPart::OnCreate();
  equip_attachments = object().GetAllInChildren<EquipAttach>();
  // Asked now: once anything starts, merely looking at the inventory makes it.
  is_new_player_ = !PlayerData::Get().HasInventory(character->player_id);
}

void PlayerCharacterInventory::OnStart() {
  GetInventoryData().size = inventory_size;
  EquipData().size = 99;
  // A returning player gets only the sizes set again, not a second set of starting items.
  if (!is_new_player_) return;
  for (const ItemData* item : starting_items) AddOrDrop(GetInventoryData(), item, 1);
}

void PlayerCharacterInventory::TakeItem(Item* item) {
  if (!item || character->IsDoingAction() || !CanTakeItem(item->data, item->quantity)) return;
  character->FaceTorward(item->object().position());
  onTakeItem(item);
  // The item may be gone or the room filled by the time the action ends, so it is held by a Ref
  // and PickUp checks both again.
  character->TriggerAction(kPickUpTime, [this, wanted = Ref(item)] { PickUp(wanted); });
}

void PlayerCharacterInventory::AutoTakeItem(Item* item) {
  // Skips the turn, the delay and onTakeItem, but still needs room.
  if (!character->IsDoingAction()) PickUp(item);
}

void PlayerCharacterInventory::PickUp(Item* item) {
  InventoryData* inventory = item ? GetValidInventory(item->data, item->quantity) : nullptr;
  if (!inventory) return;
  const DroppedItemData* record = item->SaveData();
  // The uid goes along because a bag's contents are found by it; a new one would part the bag from
  // them. Durability comes from the saved record when there is one, else from the item's data.
  const int slot = inventory->AddItem(item->data->id, item->quantity,
                                      record ? record->durability : item->data->durability, item->GetUID());
  ItemTakeFX::DoTakeFX(item->object().position(), item->data, inventory->type, slot);
  // Comes last, since the lines above still read the item's position, data and uid.
  item->TakeItem();
}

void PlayerCharacterInventory::GainItem(const ItemData* item, int quantity, Vec3 source_pos) {
  InventoryData* roomy = GetValidInventory(item, quantity);
  // Without room anywhere the main inventory is passed on regardless, and AddOrDrop then puts the
  // item on the ground.
  Gain(roomy ? *roomy : GetInventoryData(), item, quantity, source_pos);
}

void PlayerCharacterInventory::GainItem(InventoryData& inventory, const ItemData* item, int quantity) {
  Gain(inventory, item, quantity, object().position());
}

void PlayerCharacterInventory::Gain(InventoryData& inventory, const ItemData* item, int quantity,
                                    Vec3 source_pos) {
  if (!item) return;
  // Only a single piece can be worn, and only in a free slot. Anything else meant for the
  // equipment goes to GainItem, which picks the main inventory or the bag, so the two cannot call
  // each other endlessly.
  const bool can_be_worn =
      quantity == 1 && item->equip_slot != EquipSlot::None && !inventory.HasEquippedItem(item->equip_slot);
  if (inventory.type == InventoryType::Equipment && !can_be_worn) return GainItem(item, quantity, source_pos);
  const int slot = AddOrDrop(inventory, item, quantity);
  // A dropped item has slot -1 and gets no effect, as there is no slot to point to.
  if (slot >= 0) ItemTakeFX::DoTakeFX(source_pos, item, inventory.type, slot);
}

int PlayerCharacterInventory::AddOrDrop(InventoryData& inventory, const ItemData* item, int quantity) {
  if (!inventory.CanTakeItem(item->id, quantity)) {
    Item::Create(item, object().position(), quantity);
    return -1;
  }
  if (inventory.type != InventoryType::Equipment) return inventory.AddNewItem(*item, quantity);
  // Does not look whether the slot is taken; Gain has made sure that it is free.
  inventory.EquipItem(item->equip_slot, item->id, item->durability, UniqueID::GenerateUniqueID());
  return static_cast<int>(item->equip_slot);
}

void PlayerCharacterInventory::GiveBackContainer(InventoryData& inventory, const ItemData* item,
                                                 int quantity) {
  if (!item->container_data) return;
  // AddOrDrop would equip into the slot without a check, so equipment goes through Gain's test
  // first.
  if (inventory.type == InventoryType::Equipment) return GainItem(inventory, item->container_data, quantity);
  AddOrDrop(inventory, item->container_data, quantity);
}

void PlayerCharacterInventory::EatItem(InventoryData& inventory, int slot) {
  const ItemData* food = inventory.GetItemData(slot);
  if (!food || food->type != ItemType::Consumable || !inventory.IsItemIn(food->id, slot)) return;
  // Removed before the container is given back, so that the container can use the slot that the
  // last portion leaves.
  inventory.RemoveItemAt(slot, 1);
  GiveBackContainer(inventory, food, 1);
  character->StopSleep();

  PlayerCharacterAttribute& needs = *character->Attributes();
  needs.AddAttribute(AttributeType::Health, food->eat_hp);
  needs.AddAttribute(AttributeType::Hunger, food->eat_hunger);
  needs.AddAttribute(AttributeType::Thirst, food->eat_thirst);
  needs.AddAttribute(AttributeType::Happiness, food->eat_happiness);
  for (const BonusEffectData* bonus : food->eat_bonus) {
    character->Data().AddTimedBonus(bonus->type, bonus->value, food->eat_bonus_duration);
  }
  onEatItem(food);
}

void PlayerCharacterInventory::DropItem(InventoryData& inventory, int slot) {
  const ItemData* item = inventory.HasItemIn(slot) ? inventory.GetItemData(slot) : nullptr;
  if (!item) return;
  // What cannot be dropped is built instead, where its data allows that.
  if (!item->CanBeDropped()) return BuildItem(inventory, slot);
  // Copied before the removal, because the dropped item needs the stack's quantity, durability and
  // uid.
  const InventoryItemData stack = *inventory.GetItem(slot);
  inventory.RemoveItemAt(slot, stack.quantity);
  Item* dropped = Item::Create(item, character->GetPosition(), stack.quantity, stack.durability, stack.uid);
  PlayerUI::CancelSelectionOf(character->player_id);
  onDropItem(dropped);
}

void PlayerCharacterInventory::BuildItem(InventoryData& inventory, int slot) {
  const ItemData* item = inventory.HasItemIn(slot) ? inventory.GetItemData(slot) : nullptr;
  if (!item || !item->CanBeBuilt()) return;
  const float durability = inventory.GetItem(slot)->durability;

  // The item itself is the price, so the craft calls are made with pay false. They still count as
  // crafts and raise onCraft.
  PlayerCharacterCraft& craft = *character->Crafting();
  const Component* built = nullptr;
  if (item->construction_data) {
    const Construction* construction = craft.CraftConstruction(item->construction_data, false);
    BuiltConstructionData* record = construction ? construction->SaveData() : nullptr;
    // The new construction takes over the item's wear through its saved record, instead of
    // starting fresh.
    if (record && item->HasDurability()) record->durability = durability;
    built = construction;
  } else if (item->plant_data) {
    built = craft.CraftPlant(item->plant_data, 0, false);
  } else {
    built = craft.CraftCharacter(item->character_data, false);
  }
  if (!built) return;  // the item stays, and the fault was logged
  // One is taken from the stack, and only once the thing stands.
  inventory.RemoveItemAt(slot, 1);
  if (const auto* buildable = built->object().Get<Buildable>())
    TheAudio::SFX("craft", buildable->build_audio);
  PlayerUI::CancelSelectionOf(character->player_id);
}

void PlayerCharacterInventory::UseItem(const ItemData* item, int quantity) {
  for (int i = 0; item && i < quantity; ++i) {
    // Looked up again for each unit, since the last one may have emptied a container or given
    // something back. For 3 units with 2 in the main inventory and 1 in the bag, the first two
    // turns use the main inventory and the third the bag. Once none are left, the remaining turns
    // do nothing.
    const auto containers = Containers();
    const auto holder =
        std::ranges::find_if(containers, [item](InventoryData* held) { return held->HasItem(item->id, 1); });
    if (holder != containers.end()) UseItem(**holder, item, 1);
  }
}

void PlayerCharacterInventory::UseItem(InventoryData& inventory, const ItemData* item, int quantity) {
  // Capped at what is there: asking for 5 of 3 uses 3 and gives back 3 containers, not 5.
  const int used = item ? std::min(quantity, inventory.CountItem(item->id)) : 0;
  if (used <= 0) return;
  inventory.RemoveItem(item->id, used);
  GiveBackContainer(inventory, item, used);
}

void PlayerCharacterInventory::UseItemInGroup(const GroupData* group, int quantity) {
  for (int i = 0; group && i < quantity; ++i) {
    // The group is searched anew each turn, so one cost can be met by different items: 3 units may
    // come from 2 of one kind and 1 of another.
    if (const auto stack = GetFirstItemInGroup(group)) UseItem(stack->GetItem(), 1);
  }
}

void PlayerCharacterInventory::UseItemInGroup(InventoryData& inventory, const GroupData* group,
                                              int quantity) {
  for (int i = 0; group && i < quantity; ++i) {
    // Unlike the version above, this takes from the given inventory alone, even when others hold
    // more of the group.
    if (const auto stack = inventory.GetFirstItemInGroup(group)) UseItem(inventory, stack->GetItem(), 1);
  }
}

}  // namespace vornly::QuarrowEngine
