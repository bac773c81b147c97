/*
 * Holds the animator's parameter names as editable fields, next to the hooks that feed them, so a
 * character with a different animator needs other names and no other code.
 */
#pragma once

#include "craft/player/parts/player_part.h"
#include "engine/anim/animator.h"

namespace vornly::QuarrowEngine {

/// Drives the player's animator from what the character does. The fields name its parameters.
class PlayerCharacterAnim : public PlayerPart {
 public:
  // The last two take signed amounts relative to the facing, not flags.
  std::string move_anim = "Move", move_side_x = "MoveX", move_side_z = "MoveZ";
  std::string attack_anim = "Attack", attack_speed = "AttackSpeed";
  std::string take_anim = "Take", craft_anim = "Craft", build_anim = "Build";
  std::string damaged_anim = "Damaged", death_anim = "Death", sleep_anim = "Sleep";
  std::string fish_anim = "Fish", dig_anim = "Dig", water_anim = "Water", hoe_anim = "Hoe";
  std::string ride_anim = "Ride", swim_anim = "Swim", climb_anim = "Climb";

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnAttack(bool ranged);

  // Looked up among the children in OnCreate.
  Ref<Animator> animator;
};

}  // namespace vornly::QuarrowEngine
