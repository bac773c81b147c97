#pragma once

#include <vector>

#include "engine/core/random.h"

namespace vornly::QuarrowEngine {

/// All of the map that is nearer to its site than to any other.
struct VoronoiCell {
  Vec3 sitePos = kZero;
  std::vector<Vec3> borderCoordinates;  // counter-clockwise seen from above; empty off the map
};

namespace Voronoi {

/// Cuts the square from -`map_size` to `map_size` into cells: one for each of `nb_zones` random sites, then
/// those of four sites far outside it.
std::vector<VoronoiCell> Generate(float map_size, float nb_zones, Random& random);
std::vector<VoronoiCell> GenerateVoronoiDiagram(const std::vector<Vec3>& sites, float map_size);

}  // namespace Voronoi

}  // namespace vornly::QuarrowEngine
