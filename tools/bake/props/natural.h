#pragma once

#include "bake/props/solids.h"

// Painted forms that every landscape needs.

namespace vornly::bake {

/// Balls of leaves, each (x, y, z, radius), lit as one mass around the first.
Form Foliage(const std::vector<Vec4>& balls, uint32_t shaded, uint32_t sunny);
Form Trunk(float radius, float height);
Form Stone(Vec3 size, int seed, int detail);

}  // namespace vornly::bake
