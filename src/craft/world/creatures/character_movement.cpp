/*
 * Turns orders into a velocity for the rigid body. Each order sets a destination and a way to get
 * there, and UpdateFollow shifts the destination as a target moves. The physics step picks the
 * point to head for, derives the wanted velocity from it and blends towards that. DetectGround
 * runs on a slower timer and supplies the ground normal and contact that the velocity depends on.
 */
#include "craft/core/physics_tool.h"
#include "craft/core/the_game.h"
#include "craft/world/creatures/character.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {

void Character::MoveTo(Vec3 pos) {
  SetTarget(nullptr);
  Order(pos, Way::Planned);
}

void Character::DirectMoveTo(Vec3 pos) { Order(pos, Way::Direct); }

void Character::DirectMoveToward(Vec3 dir) {
  SetTarget(nullptr);
  Order(GetPosition() + Normalized(dir), Way::Direct);
}

void Character::Follow(Object* target) {
  if (!target) return;
  SetTarget(target);
  Order(target->position(), Way::Planned);
}

void Character::Escape(Object* target) {
  if (!target) return;
  SetTarget(target);
  Order(2.f * GetPosition() - target->position(), Way::Away);
}

void Character::Stop() {
  SetTarget(nullptr);
  StopMove();
  rigid_->SetVelocity(kZero);
  is_attacking_ = false;
  way_ = Way::Planned;
  move_timer_ = 0;
}

void Character::StopMove() {
  move_target_ = GetPosition();
  is_moving_ = false;
}

void Character::FaceTorward(Vec3 pos) {
  if (const Vec3 toward = Flattened(pos - GetPosition()); Length(toward) > 0.01f)
    facing_ = Normalized(toward);
}

void Character::Order(Vec3 destination, Way way) {
  move_target_ = move_target_avoid_ = destination;
  way_ = way;
  is_moving_ = true;
  is_stuck_ = false;
  move_timer_ = 0;
  if (way == Way::Planned && use_navmesh && move_enabled) path_.Plan(GetPosition(), destination);
}

void Character::UpdateFollow() {
  if (!target_ || is_attacking_) return;
  const Vec3 toward = target_->position() - GetPosition();
  if (way_ == Way::Away) {
    // Renewed each frame, so the goal stays 4 units ahead: with the threat at x = 3 and itself at
    // 5, it heads for 9.
    move_target_ = GetPosition() - Normalized(Flattened(toward)) * 4.f;
  } else if (is_moving_) {
    move_target_ = target_->position();
    // Against prey with a hit_range of 1 and the default attack_range, it halts within 1.6 and
    // sets off again at 2; the gap stops it from dithering at the edge. A mere follower halts at
    // follow_distance and waits for a new order.
    if (HasAttackTarget() ? Length(Flattened(toward)) < 0.8f * GetAttackTargetHitRange()
                          : Length(toward) < follow_distance)
      StopMove();
  } else if (HasAttackTarget() && Length(Flattened(toward)) >= GetAttackTargetHitRange()) {
    // Its prey has stepped away between two strikes.
    Order(target_->position(), Way::Planned);
  }
}

void Character::OnPhysicsStep() {
  if (!move_enabled || IsDead()) return;
  if (TheGame::Paused() || IsBuilding()) return rigid_->SetVelocity(kZero);
  const float step = Time::Delta();
  move_target_avoid_ = FindSteeringPoint();
  // With a step of 0.02 this closes a fifth of the gap: from rest towards 2 it reaches 0.4, then
  // 0.72.
  moving_ = Lerp(moving_, FindWantedVelocity(), 10 * step);
  rigid_->SetVelocity(moving_);

  // While it stands or barely moves, facing_ keeps what FaceTorward set, so a striking creature
  // still turns to its prey.
  if (IsMoving()) facing_ = Normalized(Flattened(moving_));
  if (const Quat wanted = LookRotation(facing_); Angle(object().rotation(), wanted) > 0.1f) {
    object().SetRotation(RotateTowards(object().rotation(), wanted, rotate_speed * step));
  }

  move_average_ = MoveTowards(move_average_, GetPosition() - prev_pos_, 2 * step);
  prev_pos_ = GetPosition();
  is_stuck_ = is_moving_ && Length(move_average_) < 0.02f && move_timer_ > 0.5f;
}

Vec3 Character::FindSteeringPoint() {
  const Vec3 position = GetPosition();
  if (!is_moving_ || way_ == Way::Direct) return move_target_;
  if (use_navmesh) return path_.Steer(position, move_target_, 2 * moving_threshold);
  if (!avoid_obstacles || Distance(position, move_target_) < 1) return move_target_;
  return position + Euler(0, feelers_.angle(), 0) * (move_target_ - position);
}

Vec3 Character::FindWantedVelocity() const {
  const Vec3 position = GetPosition();
  // It slows down over the last unit: half a unit away, a move_speed of 2 becomes 1.
  const float speed = is_moving_ ? move_speed * std::min(Distance(position, move_target_), 1.f) : 0;
  Vec3 velocity = Normalized(move_target_avoid_ - position) * speed;
  if (is_grounded_) velocity.y = std::max(velocity.y, 0.f);
  if (fall_speed < 0.01f) return velocity;

  // A negative product means that it faces uphill; on a slope that is too steep it may still walk
  // down.
  if (Dot(object().forward(), ground_normal_) < -0.1f && Angle(ground_normal_, kUp) > slope_angle_max)
    velocity = kZero;
  return is_grounded_ ? Normalized(ProjectOnPlane(velocity, ground_normal_)) * Length(velocity)
                      : velocity - kUp * fall_speed;
}

void Character::DetectGround() {
  const Vec3 center =
      GetPosition() + Vec3{bounds_center_offset_.x, bounds_extent_.y, bounds_center_offset_.z};
  // With half a height of 0.5, the check starts 0.5 up and reaches 0.6 down, which is 0.1 below
  // its position.
  const auto ground = PhysicsTool::DetectGround(object(), center, bounds_extent_.y + ground_detect_dist,
                                                (bounds_extent_.x + bounds_extent_.z) / 2, ground_layer);
  ground_normal_ = ground ? ground->normal : kUp;
  is_grounded_ = ground && Angle(ground_normal_, kUp) <= slope_angle_max;
}

}  // namespace vornly::QuarrowEngine
