/*
 * Applies the limits on what play may change in a player's record: attributes are clamped, counts
 * cannot overflow and empty ids are dropped. Both counters go through `AddCount`, and adding to an
 * attribute goes through `SetAttributeValue`, so each limit lives in one place.
 */
#include "craft/core/save/player_character_data.h"

#include "craft/core/save/player_data.h"

namespace vornly::QuarrowEngine {
namespace {

void AddCount(Dictionary<std::string, int>& counts, const std::string& id, int value) {
  if (id.empty()) return;
  int& count = counts[id];
  count = SaturatingSum(count, value);
  // A count of 2 with -5 added gives -3 and the entry goes, so a count changed here ends up
  // positive or absent.
  if (count <= 0) counts.Remove(id);
}

}  // namespace

PlayerCharacterData& PlayerCharacterData::Get(int player_id) {
  return PlayerData::Get().GetPlayerCharacter(player_id);
}

void PlayerCharacterData::SetAttributeValue(AttributeType type, float value, float max) {
  // A NaN fails the comparison and is stored as 0.
  attributes[type] = value > 0 ? std::min(value, max) : 0;
}

void PlayerCharacterData::AddAttributeValue(AttributeType type, float value, float max) {
  SetAttributeValue(type, GetAttributeValue(type) + value, max);
}

void PlayerCharacterData::AddTimedBonus(BonusType type, float value, float duration) {
  const TimedBonusData* running = timed_bonus_effects.Find(type);
  // The longer time wins, whatever the values: with 5 hours left, a 3-hour bonus is ignored and an
  // 8-hour one replaces both time and value.
  if (!running || running->time < duration) timed_bonus_effects[type] = {type, duration, value};
}

float PlayerCharacterData::GetTotalTimedBonus(BonusType type) const {
  const TimedBonusData* running = timed_bonus_effects.Find(type);
  return running && running->time > 0 ? running->value : 0;
}

void PlayerCharacterData::UnlockID(const std::string& id) {
  if (!id.empty()) unlocked_ids[id] = true;
}

void PlayerCharacterData::AddCraftCount(const std::string& id, int value) {
  AddCount(crafted_count, id, value);
}

void PlayerCharacterData::AddKillCount(const std::string& id, int value) { AddCount(kill_count, id, value); }

}  // namespace vornly::QuarrowEngine
