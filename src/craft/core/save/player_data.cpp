/*
 * Adds records to the saved game's tables and finds or makes its players and inventories. The
 * methods that add an object give it a uid, build the record and pass it to `Insert`, which
 * returns the stored one for the caller to change. Moves between inventories work on copies of the
 * stacks, because the slots change on the way.
 */
#include "craft/core/save/player_data.h"

#include "craft/core/unique_id.h"

namespace vornly::QuarrowEngine {
namespace {

template <class Record>
Record& Insert(PlayerData::Table<Record>& table, Record record) {
  // The key is read before the record is moved from, and an entry already under that uid is
  // overwritten.
  Record& place = table[record.uid];
  return place = std::move(record);
}

}  // namespace

PlayerData::Key PlayerData::NewUID() const {
  // Draws again until none of these tables has the uid. `removed_objects` counts too, or a new
  // object could start out as removed.
  for (;;) {
    Key uid = UniqueID::GenerateUniqueID();
    const auto is_in = [&](const auto&... tables) { return (tables.Contains(uid) || ...); };
    if (!is_in(dropped_items, built_constructions, sowed_plants, trained_characters, spawned_objects,
               removed_objects, inventories)) {
      return uid;
    }
  }
}

// Parts of one stack share its uid, and must not overwrite each other on the ground.
DroppedItemData& PlayerData::AddDroppedItem(const Key& item_id, const Key& scene, Vec3 pos, int quantity,
                                            float durability, const Key& uid) {
  const bool is_free = !uid.empty() && !dropped_items.Contains(uid);
  // The innermost braces fill the base record in the order uid, scene, position; the types with a
  // rotation need one more level.
  return Insert(dropped_items, {{is_free ? uid : NewUID(), scene, pos}, item_id, quantity, durability});
}

BuiltConstructionData& PlayerData::AddConstruction(const Key& construction_id, const Key& scene, Vec3 pos,
                                                   Quat rot, float durability) {
  return Insert(built_constructions, {{{NewUID(), scene, pos}, rot}, construction_id, durability});
}

SowedPlantData& PlayerData::AddPlant(const Key& plant_id, const Key& scene, Vec3 pos, Quat rot, int stage) {
  return Insert(sowed_plants, {{{NewUID(), scene, pos}, rot}, plant_id, stage});
}

TrainedCharacterData& PlayerData::AddCharacter(const Key& character_id, const Key& scene, Vec3 pos,
                                               Quat rot) {
  return Insert(trained_characters, {{{NewUID(), scene, pos}, rot}, character_id});
}

SpawnedData& PlayerData::AddSpawnedObject(const Key& id, const Key& scene, Vec3 pos, Quat rot, float scale) {
  return Insert(spawned_objects, {{{NewUID(), scene, pos}, rot}, id, scale});
}

void PlayerData::SetCharacterPosition(const Key& uid, const Key& scene, Vec3 pos, Quat rot) {
  if (uid.empty()) return;
  SceneObjectData* record = GetCharacter(uid);
  if (!record) record = GetSceneObject(uid);
  if (!record) record = &Insert(scene_objects, {{uid}});
  record->scene = scene;
  record->pos = pos;
  record->rot = rot;
}

void PlayerData::ShowObject(const Key& uid) {
  // The entry stays, with 0, so `HasHiddenState` still tells an object that was shown again from
  // one that was never hidden.
  if (int* hidden = hidden_objects.Find(uid)) *hidden = 0;
}

PlayerCharacterData& PlayerData::GetPlayerCharacter(int player_id) {
  auto& player = player_characters[player_id];
  if (!player) player = std::make_unique<PlayerCharacterData>(PlayerCharacterData{player_id});
  return *player;
}

InventoryData* PlayerData::GetInventory(InventoryType type, const Key& uid) {
  if (uid.empty()) return nullptr;
  // `type` matters only on creation: a known inventory keeps the type it has.
  if (const auto* known = inventories.Find(uid)) return known->get();
  return (inventories[uid] = std::make_unique<InventoryData>(InventoryData{.type = type, .uid = uid})).get();
}

void PlayerData::SwapInventoryItems(InventoryData& inventory1, int slot1, InventoryData& inventory2,
                                    int slot2) {
  if (slot1 < 0 || slot2 < 0) return;
  // Both are copied first, as the writes below overwrite the slots, which may be in one inventory.
  // With wood in slot 3 and slot 5 empty, 5 gets the wood and then 3 is removed.
  const InventoryData::Stack first = inventory1.GetItem(slot1), second = inventory2.GetItem(slot2);
  if (second) inventory1.items[slot1] = *second;
  if (first) inventory2.items[slot2] = *first;
  if (!second) inventory1.items.Remove(slot1);
  if (!first) inventory2.items.Remove(slot2);
}

void PlayerData::CombineInventoryItems(InventoryData& inventory1, int slot1, InventoryData& inventory2,
                                       int slot2) {
  const InventoryData::Stack moved = inventory1.GetItem(slot1);
  // `AddItemAt` does nothing on a slot that holds another item, so without this check the stack
  // removed below would be lost.
  if (!moved || !inventory2.IsItemIn(moved->item_id, slot2)) return;
  inventory1.RemoveItemAt(slot1, moved->quantity);
  inventory2.AddItemAt(moved->item_id, slot2, moved->quantity, moved->durability, moved->uid);
}

}  // namespace vornly::QuarrowEngine
