/*
 * Works out a frame's shot in order: trail the followed object, aim at the watched one, then draw
 * the eye in where something blocks the line. Lag, heading and reach carry over between calls.
 */
#include "services/camera_rig/virtual_camera.h"

#include "engine/physics/queries.h"

namespace vornly {
namespace {

constexpr float kClearance = 0.4f;
constexpr float kLeastReach = 0.3f;
constexpr float kRecoveryLag = 0.5f;
constexpr float kWidestView = 75;

float HeadingOf(const Object& object) {
  const Vec3 forward = object.forward();
  return Degrees(std::atan2(forward.x, forward.z));
}

/// The share of a gap that closes in `seconds`.
float Closing(float lag, float seconds) { return lag > 0 ? 1 - std::exp(-seconds / lag) : 1; }

}  // namespace

VirtualCamera::Shot VirtualCamera::Advance(float seconds) {
  Shot shot{object().position(), object().rotation(), field_of_view,
            object().position() + object().forward()};
  const bool cut = trailed_ != follow.get();
  trailed_ = follow;
  if (follow) {
    const Vec3 target = follow->position();
    // The lag is an offset that grows against the target's motion and shrinks by a share each
    // frame. At a steady speed of 4 with a `lag` of 0.5, it settles about 2 behind.
    behind_ = cut ? kZero : Lerp(behind_ + target_was_ - target, kZero, Closing(lag, seconds));
    target_was_ = target;
    heading_ = LerpAngle(heading_, HeadingOf(*follow), cut ? 1 : Closing(turn_lag, seconds));
    shot.position = target + behind_ + Euler(0, heading_, 0) * follow_offset;
  }
  if (look_at) {
    const Vec3 aim = look_at->position() + behind_ + Euler(0, HeadingOf(*look_at), 0) * aim_offset;
    shot.rotation = LookRotation(aim - shot.position);
    shot.aim = aim;
    if (follow) {
      const float clear = ClearShare(aim, shot.position);
      // Comes in at once, but goes back out gradually.
      reach_ = cut || clear < reach_ ? clear : Lerp(reach_, clear, Closing(kRecoveryLag, seconds));
      shot.position = Lerp(aim, shot.position, reach_);
      // Keeps the width seen at the aim: at a reach of 0.5, 40 degrees become about 72.
      const float widened = 2 * Degrees(std::atan(std::tan(Radians(field_of_view / 2)) / reach_));
      shot.field_of_view = std::min(widened, std::max(field_of_view, kWidestView));
    }
  }
  object().SetPosition(shot.position).SetRotation(shot.rotation);
  return shot;
}

float VirtualCamera::ClearShare(Vec3 aim, Vec3 wanted) const {
  const float distance = Distance(aim, wanted);
  if (obstacles == 0 || distance < kClearance) return 1;
  const auto hit =
      Physics::SphereCast({aim, wanted - aim}, kClearance, distance, {obstacles, Triggers::Ignore});
  // The floor also keeps the division by `reach_` in `Advance` away from zero.
  return hit ? std::max(hit->distance / distance, kLeastReach) : 1;
}

}  // namespace vornly
