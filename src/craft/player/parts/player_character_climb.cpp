/*
 * Moves the player along a ladder while ordinary movement is switched off. Climb picks a side and
 * fixes the offset from the ladder, OnFrame changes only the height, and StopClimb gives movement
 * back. One timer runs on and off the ladder, and is reset at both ends.
 */
#include "craft/player/parts/player_character_climb.h"

#include "craft/player/player_controls.h"
#include "craft/player/player_controls_mouse.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kSettleTime = 0.5f;

}  // namespace

void PlayerCharacterClimb::OnStart() {
  PlayerControlsMouse::Get()->onClickFloor.Add(this, [this](Vec3 pos) {
    const float above = pos.y - object().position().y;
    // Aims one unit past the tap, so that the climb can run off the end of the ladder. From a
    // height of 2, a tap at 5 gives a goal of 6.
    if (climbing) auto_move_height = pos.y + glm::sign(above);
  });
}

void PlayerCharacterClimb::Climb(Ladder* ladder) {
  // The settle time keeps a player who has just let go from getting straight back on.
  if (!ladder || climbing || !character->IsMovementEnabled() || climb_timer <= kSettleTime) return;
  character->StopMove();
  character->DisableMovement();
  Vec3 side = ladder->GetOffsetDir(object().position());
  // Switches sides only if the other one is free; with both blocked the player stays on the near
  // one.
  if (ladder->IsSideBlocked(side) && !ladder->IsSideBlocked(-side)) side = -side;
  current_offset = Normalized(side) * climb_offset;
  climb_ladder = ladder;
  KeepToLadder(object().position().y + current_offset.y);
  object().SetRotation(LookRotation(-current_offset));
  auto_move_height.reset();
  climbing = true;
  climb_timer = 0;
}

void PlayerCharacterClimb::KeepToLadder(float height) {
  const Vec3 place = climb_ladder->object().position() + current_offset;
  object().SetPosition({place.x, height, place.z});
  character->FaceTorward(object().position() - current_offset);
}

void PlayerCharacterClimb::OnFrame() {
  climb_timer += Time::Delta();
  if (!climbing || !character->IsPlaying()) return;
  // The ladder can vanish in mid-climb, and movement must then be given back.
  if (!climb_ladder) return StopClimb();

  const PlayerControls& keys = character->Controls();
  float height = object().position().y;
  rise = 0;
  if (keys.IsMoving()) {
    rise = keys.GetMove().z * climb_speed;
    // The keys override a tap for good, not just while they are held.
    auto_move_height.reset();
  } else if (auto_move_height && std::abs(*auto_move_height - height) > 0.1f) {
    // Within 0.1 of the goal the climb rests, which avoids jitter around it.
    rise = Sign(*auto_move_height - height) * climb_speed;
  }
  KeepToLadder(height += rise * Time::Delta());

  const Bounds rungs = climb_ladder->GetBounds();
  const bool lets_go = (keys.IsPressAction() || keys.IsPressJump()) && climb_timer > kSettleTime;
  if (lets_go || (rise < -0.1f && (character->IsGrounded() || height < rungs.min.y))) StopClimb();
  if (rise > 0.1f && height > rungs.max.y) StopClimbTop();
}

void PlayerCharacterClimb::StopClimb() {
  if (!std::exchange(climbing, false)) return;
  climb_ladder = nullptr;
  character->EnableMovement();
  character->StopMove();
  character->FaceTorward(object().position() - current_offset);
  auto_move_height.reset();
  climb_timer = 0;
}

void PlayerCharacterClimb::StopClimbTop() {
  // Kept because StopClimb clears the member. If the player has already let go in this frame it is
  // null, and no step off the top is made.
  const Ladder* ladder = climb_ladder;
  StopClimb();
  if (ladder)
    object().Move(LookRotation(-ladder->GetOffsetDir(object().position())) * ladder->top_jump_offset);
}

}  // namespace vornly::QuarrowEngine
