/*
 * Steers a creature along planned paths and around obstacles, and tests what it can see. Plan does
 * nothing until Tick has added up more than half a second. Probe must run before Turn, which reads
 * the blocked rays and the nearness that it leaves.
 */
#include "craft/world/creatures/steering.h"

#include "craft/core/physics_tool.h"
#include "engine/nav/navigation.h"

namespace vornly::QuarrowEngine {

void PathFollower::Plan(Vec3 from, Vec3 to) {
  if (since_planned_ <= 0.5f) return;
  NavPath path = Navigation::FindPath(from, to);
  corners_ = path.complete ? std::move(path.corners) : std::vector<Vec3>{};
  next_ = 0;
  planned_for_ = to;
  since_planned_ = 0;
}

Vec3 PathFollower::Steer(Vec3 position, Vec3 destination, float arrival) {
  const Vec3 point = next_ < corners_.size() ? corners_[next_] : destination;
  // The corner just reached is still returned this once; the next call moves on.
  if (next_ < corners_.size() && Length(Flattened(point - position)) < arrival) ++next_;
  // 0.7 is the cosine of about 45 degrees, so a destination that only moves farther off the same
  // way causes no new plan.
  if (Dot(Normalized(planned_for_ - position), Normalized(destination - position)) < 0.7f)
    Plan(position, destination);
  return point;
}

void Feelers::Probe(Vec3 from, Vec3 direction, float hit_range, const Object* target) {
  float distances = 0, hits = 0;
  const auto is_blocked = [&](float turn) {
    const auto hit = PhysicsTool::RaycastCollision(from, Euler(0, turn, 0) * direction * (2 * hit_range));
    if (!hit) return false;
    distances += hit->distance;
    ++hits;
    return !target || !hit->object().IsWithin(*target);
  };
  center_ = is_blocked(0);
  left_ = is_blocked(-45);
  right_ = is_blocked(45);
  // With `hit_range` 2, a single hit at 1 gives 0.5, and Turn then moves at 125 degrees a second.
  nearness_ = left_ || center_ || right_ ? 1 - distances / hits / hit_range : 1;
}

void Feelers::Turn(float seconds, float lean) {
  if (left_ != right_) side_ = left_ ? 1 : -1;
  if (left_ && center_ && right_ && std::abs(lean) > 0.5f) side_ = Sign(lean);
  const float gap = (left_ || center_ || right_ ? side_ * 90 : 0) - angle_;
  const float step = (50 + 150 * nearness_) * seconds;  // below zero for what is still far off
  angle_ += std::abs(gap) <= step ? gap : Sign(gap) * step;
}

bool CanSee(const Object& watcher, Vec3 point, float range, float view_angle, float all_round_range) {
  const Vec3 toward = point - watcher.position();
  const float distance = Length(toward);
  return distance < range && (distance < all_round_range || view_angle >= 360 ||
                              Angle(watcher.forward(), toward) < view_angle / 2);
}

}  // namespace vornly::QuarrowEngine
