#pragma once

#include "engine/core/math.h"

namespace vornly {

/// Smooth noise in [-1, 1] with about one bump a unit. Any thread.
float Noise(Vec3 point, int seed = 0);
inline float Noise(Vec2 point, int seed = 0) { return Noise(Vec3{point, 0}, seed); }

/// Octaves of `Noise`, each twice as fine and half as strong; in [-1, 1].
float FractalNoise(Vec3 point, int octaves, int seed = 0);

}  // namespace vornly
