#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace vornly::QuarrowEngine {

/// Leads a creature from corner to corner of a path, and plans at most twice a second.
class PathFollower {
 public:
  void Tick(float seconds) { since_planned_ += seconds; }
  void Plan(Vec3 from, Vec3 to);
  /// Where to head for. It plans anew when the destination has swung away from the path's end.
  Vec3 Steer(Vec3 position, Vec3 destination, float arrival);

 private:
  std::vector<Vec3> corners_;  // empty when no whole path was found
  size_t next_ = 0;
  Vec3 planned_for_ = kZero;
  float since_planned_ = 0;
};

/// Three rays ahead of a creature that turn it away from what is in its way.
class Feelers {
 public:
  /// `side` is 1 to prefer the right, -1 the left.
  explicit Feelers(float side = 1) : side_(side) {}

  /// They are twice `hit_range` long. The target, which may be none, is no obstacle.
  void Probe(Vec3 from, Vec3 direction, float hit_range, const Object* target);
  /// `lean` is how far to the right, from -1 to 1, the creature wants to go; it decides when all three are
  /// blocked.
  void Turn(float seconds, float lean);
  float angle() const { return angle_; }

 private:
  bool left_ = false, center_ = false, right_ = false;
  float nearness_ = 1;
  float side_;
  float angle_ = 0;
};

/// Within `range`, and either inside the view cone or within `all_round_range`.
bool CanSee(const Object& watcher, Vec3 point, float range, float view_angle, float all_round_range);

}  // namespace vornly::QuarrowEngine
