#pragma once

#include <optional>
#include <span>

#include "engine/core/geometry.h"

namespace vornly {

/// The hull of some points, grown by a radius: a sphere, a capsule, a triangle and a box are all this.
struct Convex {
  std::span<const Vec3> points;
  float radius = 0;
  Vec3 offset = kZero;  // added to every point

  Bounds ComputeBounds() const;
};

/// Where two things are nearest, or where one runs into the other.
struct Approach {
  float distance = 0;
  Vec3 point = kZero;  // on the second
  Vec3 normal = kUp;   // out of the second
};

/// The gap between the two; below zero, how deep they overlap.
Approach Separation(const Convex& a, const Convex& b);

/// How far `moving` goes along a unit direction until it touches `fixed`. When they overlap from the start
/// that is 0, unless the direction leads out.
std::optional<Approach> Sweep(Convex moving, Vec3 direction, float distance, const Convex& fixed);

}  // namespace vornly
