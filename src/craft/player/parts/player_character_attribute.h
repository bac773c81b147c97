#pragma once

#include "craft/core/catalogue/rule_data.h"
#include "craft/player/parts/player_part.h"

namespace vornly::QuarrowEngine {

/// The player's needs. They move by the game hour, and live in the saved game.
class PlayerCharacterAttribute : public PlayerPart {
 public:
  std::vector<const AttributeData*> attributes;

  const AttributeData* GetAttribute(AttributeType type) const;
  float GetAttributeValue(AttributeType type) const;
  float GetAttributeMax(AttributeType type) const;
  /// These keep it between 0 and its maximum.
  void AddAttribute(AttributeType type, float value);
  void SetAttribute(AttributeType type, float value);
  /// This frame's share of a change by the game hour.
  void AddHourly(AttributeType type, float value_per_hour);
  void GainXP(int xp);

  /// From equipment, from auras nearby and from what was eaten.
  float GetBonusEffectTotal(BonusType type) const;
  float GetSpeedMult() const { return std::max(move_speed_mult, 0.01f); }
  float GetAttackMult() const { return std::max(attack_mult, 0.01f); }
  bool IsDepletingHP() const { return depleting; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void SufferEmptyNeeds();

  float move_speed_mult = 1, attack_mult = 1;
  bool depleting = false;
};

}  // namespace vornly::QuarrowEngine
