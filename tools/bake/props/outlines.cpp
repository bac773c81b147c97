/*
 * Makes outlines by starting from a unit circle and moving its corners, so their order carries
 * over to each shape.
 */
#include "bake/props/outlines.h"

namespace vornly::bake {

Outline CircleOutline(int corners) {
  Outline outline;
  for (int i = 0; i < corners; ++i) {
    const float angle = 2 * kPi * i / corners;
    // Starts at (0, 1) and runs counterclockwise.
    outline.emplace_back(-std::sin(angle), std::cos(angle));
  }
  return outline;
}

Outline StarOutline(int points, float waist) {
  Outline outline = CircleOutline(points * 2);
  // Even corners stay on the circle as tips.
  for (size_t i = 1; i < outline.size(); i += 2) outline[i] *= waist;
  return outline;
}

Outline HeartOutline(int corners) {
  Outline outline = CircleOutline(corners);
  for (Vec2& p : outline) {
    // Recovers the angle from the top; both halves get the same one, which keeps the heart
    // symmetrical.
    const float t = std::acos(p.y);
    const float height = 13 * p.y - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    p = Vec2{16 * p.x * p.x * p.x, height + 2.5f} / 17.f;
  }
  return outline;
}

Outline LeafOutline(int corners, float half_width) {
  Outline outline = CircleOutline(corners);
  // Squaring x but keeping its sign narrows both ends.
  for (Vec2& p : outline) p.x *= std::abs(p.x) * half_width * (1 - 0.3f * p.y);
  return outline;
}

}  // namespace vornly::bake
