#include "craft/core/save/player_data.h"

// A save may come from another writer, or from a disk that damaged it. Every value that the game can hold is
// kept, however large; only what would break play is mended, and docs/crafting.md lists each rule.

namespace vornly::QuarrowEngine {
namespace {

bool IsFinite(Vec3 position) {
  return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z);
}

/// A number that is not one can never count up or down again.
void MendNaN(float& value, float fallback) {
  if (std::isnan(value)) value = fallback;
}

/// Turning by anything else would stretch or flatten the object; a rotation near unit length stays as it is.
void MendRotation(Quat& rotation) {
  const float length = glm::length(rotation);
  if (!std::isfinite(length) || length < 1e-6f) {
    rotation = kNoRotation;
  } else if (std::abs(length - 1) > 1e-3f) {
    rotation /= length;
  }
}

template <class Key, class Value>
void KeepIf(Dictionary<Key, Value>& table, const auto& mend) {
  for (auto& [key, value] : table) {
    if (!mend(key, value)) table.Remove(Key(key));
  }
}

/// A record without a place cannot be made again.
template <class Record>
void MendRecords(PlayerData::Table<Record>& table) {
  KeepIf(table, [](const std::string& uid, Record& record) {
    record.uid = uid;
    if constexpr (requires { record.rot; }) MendRotation(record.rot);
    if constexpr (requires { record.scale; }) {
      if (!(record.scale > 0) || std::isinf(record.scale)) record.scale = 1;
    }
    if constexpr (requires { record.durability; }) MendNaN(record.durability, 0);
    if constexpr (requires { record.time; }) MendNaN(record.time, 0);
    if constexpr (requires { record.quantity; }) {
      if (record.quantity <= 0) return false;
    }
    return !uid.empty() && IsFinite(record.pos);
  });
}

/// A stack needs an item, a slot and at least one of it.
bool MendInventory(const std::string& uid, const std::unique_ptr<InventoryData>& inventory) {
  inventory->uid = uid;
  KeepIf(inventory->items, [](int slot, InventoryItemData& stack) {
    MendNaN(stack.durability, 0);
    return slot >= 0 && stack.quantity > 0 && !stack.item_id.empty();
  });
  return !uid.empty();
}

}  // namespace

void PlayerData::FixData() {
  // Days count from 1; below it the game's hours since the start would not fit in a number.
  day = std::max(day, 1);
  if (!(day_time >= 0 && day_time <= 24)) day_time = 6;
  MendNaN(play_time, 0);
  for (float* volume : {&master_volume, &music_volume, &sfx_volume}) {
    *volume = std::isnan(*volume) ? 1 : std::clamp(*volume, 0.f, 1.f);
  }

  for (const auto& [id, player] : player_characters) {
    player->player_id = id;
    if (!IsFinite(player->position)) {
      player->position = kZero;
      current_entry_index = std::max(current_entry_index, 0);
    }
    KeepIf(player->attributes, [](auto, float value) { return !std::isnan(value); });
    KeepIf(player->timed_bonus_effects, [](auto, TimedBonusData& bonus) {
      MendNaN(bonus.value, 0);
      return !std::isnan(bonus.time);
    });
  }
  KeepIf(inventories, MendInventory);
  KeepIf(unique_floats, [](const auto&, float value) { return !std::isnan(value); });
  for (auto* table : {&unique_ids, &removed_objects, &hidden_objects}) table->Remove("");
  unique_floats.Remove("");
  unique_strings.Remove("");
  [](auto&... tables) { (MendRecords(tables), ...); }(dropped_items, built_constructions, sowed_plants,
                                                      trained_characters, spawned_objects, scene_objects,
                                                      world_regrowth);
}

}  // namespace vornly::QuarrowEngine
