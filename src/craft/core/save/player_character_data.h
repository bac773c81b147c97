/*
 * Keeps one player's progress as plain numbers and dictionaries, with short methods through which
 * play reads and changes them. Lookups and removals go straight to a dictionary, while the writers
 * that need bounds are defined in the source file. A member is saved only when `save_schema.h`
 * lists it too, so a new one has to be added there.
 */
#pragma once

#include "craft/core/save/records.h"
#include "engine/core/dictionary.h"

namespace vornly::QuarrowEngine {

/// What is saved of one player.
struct PlayerCharacterData {
  int player_id = 0;
  Vector3Data position = kZero;
  int xp = 0;
  int gold = 0;
  // An entry of 0 differs from no entry: `HasAttribute` is true for the first.
  Dictionary<AttributeType, float> attributes;
  Dictionary<BonusType, TimedBonusData> timed_bonus_effects;
  Dictionary<std::string, int> crafted_count, kill_count;
  // The stored flag counts, not the entry alone: `IsIDUnlocked` answers false for a stored false.
  Dictionary<std::string, bool> unlocked_ids;
  Dictionary<std::string, PlayerPetData> pets;

  /// Of the loaded game; made on first use.
  static PlayerCharacterData& Get(int player_id);

  bool HasAttribute(AttributeType type) const { return attributes.Contains(type); }
  float GetAttributeValue(AttributeType type) const { return attributes.Get(type); }
  /// These keep it from 0 to `max`.
  void SetAttributeValue(AttributeType type, float value, float max);
  void AddAttributeValue(AttributeType type, float value, float max);

  /// A bonus of that type that lasts at least as long stays.
  void AddTimedBonus(BonusType type, float value, float duration);
  void RemoveTimedBonus(BonusType type) { timed_bonus_effects.Remove(type); }
  float GetTotalTimedBonus(BonusType type) const;

  // Stops at the ends of `int`: 2147483600 plus 100 gives 2147483647 and does not wrap to a
  // negative number.
  void GainXP(int amount) { xp = SaturatingSum(xp, amount); }

  void UnlockID(const std::string& id);
  void RemoveUnlockedID(const std::string& id) { unlocked_ids.Remove(id); }
  bool IsIDUnlocked(const std::string& id) const { return unlocked_ids.Get(id); }

  void AddCraftCount(const std::string& id, int value = 1);
  int GetCraftCount(const std::string& id) const { return crafted_count.Get(id); }
  void ResetCraftCount(const std::string& id) { crafted_count.Remove(id); }
  void ResetCraftCount() { crafted_count.Clear(); }

  void AddKillCount(const std::string& id, int value = 1);
  int GetKillCount(const std::string& id) const { return kill_count.Get(id); }
  void ResetKillCount(const std::string& id) { kill_count.Remove(id); }
  void ResetKillCount() { kill_count.Clear(); }

  // The uid is both the key and part of the record; adding the same uid again replaces its pet.
  void AddPet(const std::string& uid, const std::string& pet_id) { pets[uid] = {pet_id, uid}; }
  void RemovePet(const std::string& uid) { pets.Remove(uid); }
};

}  // namespace vornly::QuarrowEngine
