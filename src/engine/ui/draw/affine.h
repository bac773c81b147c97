#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/object.h"

namespace vornly {

/// Moves, turns and scales points of a plane.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{};

  /// Its pose in its parent, seen along z.
  static Affine PoseOf(const Object& object) {
    const Quat turn = object.local_rotation();
    const Vec3 scale = object.local_scale();
    if (turn == kNoRotation) return {{scale.x, 0}, {0, scale.y}, object.local_position()};
    return {turn * kRight * scale.x, turn * kUp * scale.y, object.local_position()};
  }
  static Affine Scaling(float factor, Vec2 about = {}) {
    return {{factor, 0}, {0, factor}, about * (1 - factor)};
  }

  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
  }
  float determinant() const { return x.x * y.y - x.y * y.x; }
  /// Not finite when it flattens the plane.
  Vec2 Undo(Vec2 point) const {
    const Vec2 p = point - origin;
    return Vec2{p.x * y.y - p.y * y.x, p.y * x.x - p.x * x.y} / determinant();
  }
  /// The smallest upright rectangle that holds `rect` afterwards.
  Rect Around(const Rect& rect) const {
    return Rect::Around((*this)(rect.center()), glm::abs(x * rect.width) + glm::abs(y * rect.height));
  }
};

}  // namespace vornly
