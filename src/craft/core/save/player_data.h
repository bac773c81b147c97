#pragma once

#include <memory>

#include "craft/core/save/inventory_data.h"
#include "craft/core/save/player_character_data.h"
#include "services/nrbf/format.h"

namespace vornly::QuarrowEngine {

/// The saved game. One is loaded at a time, and stays so across scenes; only `Save` writes it.
/// A pointer to a record holds until another of its kind is added; players and inventories stay in place.
struct PlayerData {
  using Key = std::string;
  template <class T>
  using Table = Dictionary<Key, T>;

  std::string filename;
  std::string version;
  nrbf::DateTime last_save;
  int world_seed = 0;  // 0 before a world is generated
  std::string current_scene;
  int current_entry_index =
      0;  // below 0: at the saved positions; 0: where the scene has them; else an exit zone
  int day = 1;
  float day_time = 6;   // hours
  float play_time = 0;  // real seconds
  float master_volume = 1, music_volume = 1, sfx_volume = 1;

  Dictionary<int, std::unique_ptr<PlayerCharacterData>> player_characters;
  Table<std::unique_ptr<InventoryData>> inventories;
  Table<int> unique_ids;
  Table<float> unique_floats;
  Table<std::optional<std::string>> unique_strings;
  Table<int> removed_objects, hidden_objects;
  Table<DroppedItemData> dropped_items;
  Table<BuiltConstructionData> built_constructions;
  Table<SowedPlantData> sowed_plants;
  Table<TrainedCharacterData> trained_characters;
  Table<SpawnedData> spawned_objects;
  Table<SceneObjectData> scene_objects;
  Table<RegrowthData> world_regrowth;

  /// The loaded game; without one, this is `LoadLast`.
  static PlayerData& Get();
  static bool IsLoaded();
  static std::string GetLastSave();
  static bool HasSave(const std::string& name);
  static bool HasLastSave() { return HasSave(GetLastSave()); }

  static PlayerData& NewGame(const std::string& name = GetLastSave());
  /// Reads nothing when that game is loaded. When it cannot be read, no game is loaded afterwards.
  static PlayerData* Load(const std::string& name);
  /// Whichever game is loaded; else the one saved under that name; else a new one.
  static PlayerData& AutoLoad(const std::string& name);
  static PlayerData& LoadLast() { return AutoLoad(GetLastSave()); }
  static void Unload();
  static void Delete(const std::string& name);
  /// Stamps it and writes it. Only when that succeeds does it become the last save.
  bool Save(std::string name);

  /// Drops or mends the values that no game could have reached, so that a damaged save harms nothing.
  void FixData();

  bool IsNewGame() const { return play_time < 0.0001f; }
  bool IsWorldGenerated() const { return world_seed != 0; }
  /// Game hours since the first midnight.
  float GetTotalTime() const { return day_time + (day - 1) * 24.f; }

  /// Under `uid`, unless that is empty or another dropped item has it.
  DroppedItemData& AddDroppedItem(const Key& item_id, const Key& scene, Vec3 pos, int quantity,
                                  float durability, const Key& uid = {});
  BuiltConstructionData& AddConstruction(const Key& construction_id, const Key& scene, Vec3 pos, Quat rot,
                                         float durability);
  SowedPlantData& AddPlant(const Key& plant_id, const Key& scene, Vec3 pos, Quat rot, int stage);
  TrainedCharacterData& AddCharacter(const Key& character_id, const Key& scene, Vec3 pos, Quat rot);
  SpawnedData& AddSpawnedObject(const Key& id, const Key& scene, Vec3 pos, Quat rot, float scale);

  DroppedItemData* GetDroppedItem(const Key& uid) { return dropped_items.Find(uid); }
  BuiltConstructionData* GetConstructed(const Key& uid) { return built_constructions.Find(uid); }
  SowedPlantData* GetSowedPlant(const Key& uid) { return sowed_plants.Find(uid); }
  TrainedCharacterData* GetCharacter(const Key& uid) { return trained_characters.Find(uid); }
  SpawnedData* GetSpawnedObject(const Key& uid) { return spawned_objects.Find(uid); }
  SceneObjectData* GetSceneObject(const Key& uid) { return scene_objects.Find(uid); }
  /// Into its own record, or else into a scene object's.
  void SetCharacterPosition(const Key& uid, const Key& scene, Vec3 pos, Quat rot);

  // What became of the objects that scenes place. Here and below an empty key is never stored.

  void RemoveObject(const Key& uid) { Store(removed_objects, uid, 1); }
  bool IsObjectRemoved(const Key& uid) const { return removed_objects.Get(uid) > 0; }
  void HideObject(const Key& uid) { Store(hidden_objects, uid, 1); }
  void ShowObject(const Key& uid);
  bool IsObjectHidden(const Key& uid) const { return hidden_objects.Get(uid) > 0; }
  bool HasHiddenState(const Key& uid) const { return hidden_objects.Contains(uid); }

  // Small values, keyed by an object's uid and a suffix.

  void SetCustomInt(const Key& key, int value) { Store(unique_ids, key, value); }
  void SetCustomFloat(const Key& key, float value) { Store(unique_floats, key, value); }
  void SetCustomString(const Key& key, const std::string& value) { Store(unique_strings, key, value); }
  int GetCustomInt(const Key& key, int fallback = 0) const { return unique_ids.Get(key, fallback); }
  float GetCustomFloat(const Key& key, float fallback = 0) const { return unique_floats.Get(key, fallback); }
  std::string GetCustomString(const Key& key) const { return unique_strings.Get(key).value_or(""); }

  static Key GetPlayerUID(int player_id) { return "player_" + std::to_string(player_id); }
  static Key GetPlayerEquipUID(int player_id) { return "player_equip_" + std::to_string(player_id); }
  /// These two make it on first use; there is no inventory for an empty uid.
  PlayerCharacterData& GetPlayerCharacter(int player_id);
  InventoryData* GetInventory(InventoryType type, const Key& uid);
  bool HasInventory(const Key& uid) const { return inventories.Contains(uid); }
  bool HasInventory(int player_id) const { return HasInventory(GetPlayerUID(player_id)); }
  bool HasEquipInventory(int player_id) const { return HasInventory(GetPlayerEquipUID(player_id)); }

  static void SwapInventoryItems(InventoryData& inventory1, int slot1, InventoryData& inventory2, int slot2);
  /// Moves the first stack onto the second, when they are of one item.
  static void CombineInventoryItems(InventoryData& inventory1, int slot1, InventoryData& inventory2,
                                    int slot2);

 private:
  template <class T>
  static void Store(Table<T>& table, const Key& key, const std::type_identity_t<T>& value) {
    if (!key.empty()) table[key] = value;
  }

  /// One that nothing in this game has had.
  Key NewUID() const;
};

}  // namespace vornly::QuarrowEngine
