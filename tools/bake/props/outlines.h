#pragma once

#include <vector>

#include "engine/core/math.h"

namespace vornly::bake {

/// The corners of a flat shape, in order, for extruding or painting. Those made here fit within 1 of the
/// origin.
using Outline = std::vector<Vec2>;

Outline CircleOutline(int corners);
/// With a point straight up; `waist` is how far out the notches lie.
Outline StarOutline(int points, float waist);
Outline HeartOutline(int corners);
/// From (0, -1) to its tip at (0, 1).
Outline LeafOutline(int corners, float half_width);

}  // namespace vornly::bake
