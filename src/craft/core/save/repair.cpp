#include "craft/core/save/player_data.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kLargest = 1e6f;  // of a distance, a time or a count; far beyond anything in play
constexpr int kMostInStack = 9999;

bool IsSound(float value) { return std::abs(value) <= kLargest; }
bool IsSound(Vec3 position) { return IsSound(Length(position)); }

void Mend(float& value, float least, float most, float fallback) {
  value = std::isnan(value) ? fallback : std::clamp(value, least, most);
}

template <class Key, class Value>
void KeepIf(Dictionary<Key, Value>& table, const auto& mend) {
  for (auto& [key, value] : table) {
    if (!mend(key, value)) table.Remove(Key(key));
  }
}

template <class Record>
void MendRecords(PlayerData::Table<Record>& table) {
  KeepIf(table, [](const std::string& uid, Record& record) {
    record.uid = uid;
    if constexpr (requires { record.rot; }) {
      if (!(std::abs(glm::length(record.rot) - 1) < 0.01f)) record.rot = kNoRotation;
    }
    if constexpr (requires { record.scale; }) Mend(record.scale, 0.1f, 10, 1);
    if constexpr (requires { record.durability; }) Mend(record.durability, -kLargest, kLargest, 0);
    if constexpr (requires { record.time; }) Mend(record.time, -kLargest, kLargest, 0);
    if constexpr (requires { record.quantity; }) {
      record.quantity = std::min(record.quantity, kMostInStack);
      if (record.quantity <= 0) return false;
    }
    return !uid.empty() && IsSound(record.pos);
  });
}

bool MendInventory(const std::string& uid, const std::unique_ptr<InventoryData>& inventory) {
  inventory->uid = uid;
  KeepIf(inventory->items, [](int slot, InventoryItemData& stack) {
    Mend(stack.durability, -kLargest, kLargest, 0);
    stack.quantity = std::min(stack.quantity, kMostInStack);
    return slot >= 0 && stack.quantity > 0 && !stack.item_id.empty();
  });
  return !uid.empty();
}

}  // namespace

void PlayerData::FixData() {
  day = std::clamp(day, 1, static_cast<int>(kLargest));
  Mend(day_time, 0, 24, 6);
  Mend(play_time, 0, 1e9f, 1);
  for (float* volume : {&master_volume, &music_volume, &sfx_volume}) Mend(*volume, 0, 1, 1);

  for (const auto& [id, player] : player_characters) {
    player->player_id = id;
    if (!IsSound(player->position)) {
      player->position = kZero;
      current_entry_index = std::max(current_entry_index, 0);
    }
    KeepIf(player->attributes, [](auto, float value) { return IsSound(value); });
    KeepIf(player->timed_bonus_effects, [](auto, TimedBonusData& bonus) {
      Mend(bonus.value, -100, 100, 0);
      return IsSound(bonus.time);
    });
  }
  KeepIf(inventories, MendInventory);
  KeepIf(unique_floats, [](const auto&, float value) { return IsSound(value); });
  KeepIf(unique_ids, [](const auto&, int value) { return IsSound(static_cast<float>(value)); });
  unique_floats.Remove("");
  unique_ids.Remove("");
  unique_strings.Remove("");
  removed_objects.Remove("");
  hidden_objects.Remove("");
  [](auto&... tables) { (MendRecords(tables), ...); }(dropped_items, built_constructions, sowed_plants,
                                                      trained_characters, spawned_objects, scene_objects,
                                                      world_regrowth);
}

}  // namespace vornly::QuarrowEngine
