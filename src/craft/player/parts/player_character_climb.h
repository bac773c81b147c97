#pragma once

#include "craft/player/ladder.h"
#include "craft/player/parts/player_part.h"

namespace vornly::QuarrowEngine {

/// Takes the player up and down a ladder, by the keys or toward the height of a tap.
class PlayerCharacterClimb : public PlayerPart {
 public:
  float climb_speed = 2;
  float climb_offset = 0.5f;  // from the ladder

  void Climb(Ladder* ladder);
  void StopClimb();
  void StopClimbTop();
  bool IsClimbing() const { return climbing; }
  bool IsMoving() const { return std::abs(rise) > 0.1f; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void KeepToLadder(float height);

  Ref<Ladder> climb_ladder;
  Vec3 current_offset{};
  std::optional<float> auto_move_height;
  float rise = 0;         // its speed upward
  float climb_timer = 0;  // since it last got on or off
  bool climbing = false;
};

}  // namespace vornly::QuarrowEngine
