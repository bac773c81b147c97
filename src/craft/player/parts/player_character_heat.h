#pragma once

#include "craft/player/parts/player_part.h"

namespace vornly::QuarrowEngine {

/// Draws the player's warmth toward that of the surroundings, and hurts when it is too low.
class PlayerCharacterHeat : public PlayerPart {
 public:
  float global_heat = 25;  // away from any source
  float global_heat_weight = 1;
  float heat_change_speed = 25;  // a game hour
  float cold_resist = 0;
  float cold_threshold = 10;
  float damage_threshold = 5;
  float damage_hp_loss = -20;  // a game hour

  static PlayerCharacterHeat* Get(int player_id);
  static const Registry<PlayerCharacterHeat>& GetAll();
  static void SetGlobalHeat(float value);

  bool IsCold() const { return Heat() < cold_threshold + 0.01f; }
  bool IsColdDamage() const { return Heat() < damage_threshold + 0.01f; }

 private:
  void OnCreate() override;
  void OnFrame() override;

  float Heat() const;
  float SurroundingHeat() const;
};

}  // namespace vornly::QuarrowEngine
