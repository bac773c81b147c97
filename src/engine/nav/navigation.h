#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace vornly {

struct NavPath {
  std::vector<Vec3> corners;  // the start first; empty when either end is far from the mesh
  bool complete = false;      // else it ends as near to the goal as one can walk
};

/// Questions about the scene's navigation mesh, which a `NavSurface` builds. Main thread only.
namespace Navigation {

NavPath FindPath(Vec3 from, Vec3 to);
/// The nearest place to stand, within `range`.
std::optional<Vec3> Sample(Vec3 point, float range);

}  // namespace Navigation
}  // namespace vornly
