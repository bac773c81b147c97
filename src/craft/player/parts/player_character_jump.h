/*
 * Starts a jump by giving the character one upward fall velocity and a countdown, which the frame
 * update runs down; until it reaches zero, a second jump is refused.
 */
#pragma once

#include "craft/player/parts/player_part.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {

/// A jump rises at a steady speed for a moment, and then falls.
class PlayerCharacterJump : public PlayerPart {
 public:
  float jump_power = 10;
  float jump_duration = 0.2f;

  Event<> onJump;

  void Jump() {
    if (IsJumping() || !character->IsGrounded() || character->IsDoingAction()) return;
    if (character->IsRiding() || character->IsSwimming()) return;
    character->SetFallVect(kUp * jump_power);
    jump_timer = jump_duration;
    onJump();
  }
  bool IsJumping() const { return jump_timer > 0; }
  float GetJumpTimer() const { return jump_timer; }

 private:
  void OnFrame() override {
    // Runs on below zero after a jump, so IsJumping tests the sign. It stands still while the game
    // is paused.
    if (character->IsPlaying()) jump_timer -= Time::Delta();
  }

  float jump_timer = 0;
};

}  // namespace vornly::QuarrowEngine
