#pragma once

#include "engine/core/math.h"

namespace vornly {

/// Points of a rectangle, as fractions from its bottom-left corner.
namespace Anchor {

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

}  // namespace Anchor

/// Where a rectangle lies in its parent's, in canvas units with +y up.
struct Placement {
  Vec2 anchor_min = Anchor::kCenter, anchor_max = Anchor::kCenter;  // in the parent
  Vec2 offset{};                                                    // of the pivot, from its anchor
  Vec2 size{100, 100};                                              // beyond what the anchors span
  Vec2 pivot = Anchor::kCenter;  // where the object stands, and what it turns and scales about
};

/// Its centre lies `offset` from an anchor of the parent.
inline Placement At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, offset, size}; }
inline Placement At(Vec2 anchor, Vec2 offset, float side) { return At(anchor, offset, {side, side}); }
inline Placement Centered(Vec2 size, Vec2 offset = {}) { return At(Anchor::kCenter, offset, size); }

/// Tucked into a corner or against an edge of the parent, `margin` away from it.
inline Placement Inside(Vec2 anchor, Vec2 margin, Vec2 size) {
  return At(anchor, (margin + size * 0.5f) * (1.f - 2.f * anchor), size);
}

/// Covers the parent, less these margins.
inline Placement Stretched(float left, float bottom, float right, float top) {
  return {Anchor::kBottomLeft, Anchor::kTopRight, Vec2{left - right, bottom - top} * 0.5f,
          -Vec2{left + right, bottom + top}};
}
inline Placement Stretched(float margin = 0) { return Stretched(margin, margin, margin, margin); }

/// A band as wide as the parent less `margin` on each side, its centre `offset` above an anchor.
inline Placement Across(Vec2 anchor, float offset, float height, float margin = 0) {
  return {{0, anchor.y}, {1, anchor.y}, {0, offset}, {-2 * margin, height}};
}

}  // namespace vornly
