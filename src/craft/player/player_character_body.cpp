/*
 * Moves and turns the player's body, one physics step at a time. A step senses the ground and what
 * lies ahead, picks a velocity from auto-move or manual input, blends toward it, and then turns
 * the body toward `facing`. Sensing comes first because WantedVelocity depends on the ground flags
 * it sets. Input is checked against auto-move last, so stopping an auto-move shows in the next
 * step's velocity.
 */
#include "craft/core/physics_tool.h"
#include "craft/player/parts/player_character_craft.h"
#include "craft/player/player_character.h"
#include "craft/player/player_controls.h"
#include "craft/player/player_controls_mouse.h"
#include "craft/player/the_camera.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kStuckBelow = 0.02f;  // units a step
constexpr float kStuckAfter = 1;      // seconds

}  // namespace

float PlayerCharacter::HalfHeight() const { return object().world_scale().y * collide->height() / 2; }

Vec3 PlayerCharacter::GetColliderCenter() const {
  return collide->object().position() + collide->center() * object().world_scale();
}

float PlayerCharacter::GetColliderRadius() const {
  const Vec3 scale = object().world_scale();
  return (scale.x + scale.y) * collide->radius() / 2;
}

// Only sets `facing`; OnPhysicsStep does the turning. A target within 0.01 units on the level
// gives no usable direction, so the old facing stays.
void PlayerCharacter::FaceTorward(Vec3 pos) {
  const Vec3 toward = Flattened(pos - object().position());
  if (Length(toward) > 0.01f) facing = Normalized(toward);
}

void PlayerCharacter::StopMove() {
  StopAutoMove();
  // Without this the next step would blend on from the old velocity and the body would glide.
  move = kZero;
  rigid->SetVelocity(kZero);
}

void PlayerCharacter::DisableControls() {
  controls_enabled = false;
  StopAutoMove();
}

void PlayerCharacter::DisableMovement() {
  movement_enabled = false;
  StopAutoMove();
}

void PlayerCharacter::OnPhysicsStep() {
  if (!IsPlaying()) return;
  const float dt = Time::Delta();
  FollowAutoTarget();
  SenseSurroundings();

  // Closes a share of the remaining gap: with move_accel 8 and dt 0.02, that is 16% a step.
  move = Lerp(move, WantedVelocity(), move_accel * dt);
  rigid->SetVelocity(move);

  if (IsMovementEnabled() && IsMoving()) facing = Normalized(Flattened(move));
  // Read after the movement direction so that a freelook push overrides it, letting the player
  // walk one way and face another.
  const Vec2 look = Controls().GetFreelook();
  if (IsMovementEnabled() && Length(look) > 0.5f)
    facing = TheCamera::Get()->GetRotation() * Vec3{look.x, 0, look.y};
  object().SetRotation(RotateTowards(object().rotation(), LookRotation(facing), rotate_speed * dt));

  move_average = MoveTowards(move_average, object().position() - prev_pos, dt);
  prev_pos = object().position();
  // The average trails the real displacement by design, changing by at most dt a step, so
  // auto-move gets a second to build it up before slow progress counts as stuck.
  if (Length(move_average) < kStuckBelow && auto_move.timer > kStuckAfter) auto_move.active = false;

  YieldToInput();
  if (is_action || IsMoving()) StopSleep();
}

void PlayerCharacter::SenseSurroundings() {
  const Vec3 center = GetColliderCenter();
  const auto ground = PhysicsTool::DetectGround(object(), center, GetColliderHeightRadius(),
                                                GetColliderRadius(), ground_layer);
  ground_normal = ground ? ground->normal : kUp;
  is_grounded = ground && Angle(ground_normal, kUp) <= slope_angle_max;

  // The rays reach 0.5 beyond the collider. With a half height of 0.9 they start at the centre and
  // 0.88 above and below it.
  const Vec3 ahead = facing * (GetColliderRadius() + 0.5f), rise = kUp * (HalfHeight() - 0.02f);
  is_fronted = PhysicsTool::RaycastCollision(center, ahead) ||
               PhysicsTool::RaycastCollision(center + rise, ahead) ||
               PhysicsTool::RaycastCollision(center - rise, ahead);
}

Vec3 PlayerCharacter::WantedVelocity() {
  if (!IsMovementEnabled()) return kZero;
  auto_move.timer += Time::Delta();
  const Vec3 level = auto_move.active ? auto_move.Steer(object().position(), GetMoveSpeed())
                                      : ManualDirection() * GetMoveSpeed();
  // Projecting onto a slope shortens the vector, so its length is restored and walking uphill
  // costs no speed.
  if (is_grounded && !IsJumping()) return Normalized(ProjectOnPlane(level, ground_normal)) * Length(level);
  if (!IsJumping()) fall_vect = MoveTowards(fall_vect, -kUp * fall_speed, fall_gravity * Time::Delta());
  return level + fall_vect;
}

Vec3 PlayerCharacter::ManualDirection() const {
  if (!IsControlsEnabled()) return kZero;
  const PlayerControlsMouse& mouse = *PlayerControlsMouse::Get();
  const Vec2 stick = mouse.GetJoystickDir();
  const bool steers_by_finger = mouse.IsJoystickActive() && !character_craft->IsBuildMode();
  return TheCamera::Get()->GetRotation() *
         (steers_by_finger ? Vec3{stick.x, 0, stick.y} : Controls().GetMove());
}

void PlayerCharacter::YieldToInput() {
  const PlayerControlsMouse& mouse = *PlayerControlsMouse::Get();
  const bool steers = Controls().IsMoving() || mouse.IsJoystickActive();
  if (steers || mouse.IsDoubleTouch()) StopAutoMove();
  if (can_cancel_action && (steers || auto_move.active)) CancelAction();
}

}  // namespace vornly::QuarrowEngine
