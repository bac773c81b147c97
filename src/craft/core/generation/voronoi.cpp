#include "craft/core/generation/voronoi.h"

namespace vornly::QuarrowEngine::Voronoi {
namespace {

// In double precision, so that neighbours round a corner that they share to the same floats.
using Point = glm::dvec2;
using Polygon = std::vector<Point>;

/// Keeps what lies on the plane, and on the side that its normal points to.
Polygon ClipPolygon(const Polygon& polygon, Point on_plane, Point normal) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const double d1 = glm::dot(normal, from - on_plane), d2 = glm::dot(normal, to - on_plane);
    if (d1 >= 0) kept.push_back(from);
    if (d1 * d2 < 0) kept.push_back(glm::mix(from, to, d1 / (d1 - d2)));
  }
  return kept;
}

}  // namespace

std::vector<VoronoiCell> Generate(float map_size, float nb_zones, Random& random) {
  std::vector<Vec3> sites;
  while (sites.size() < nb_zones)
    sites.push_back(Vec3{random.Range(-map_size, map_size), 0, random.Range(-map_size, map_size)});
  for (const Vec3 side : {kForward, -kForward, kRight, -kRight}) sites.push_back(side * (3 * map_size));
  return GenerateVoronoiDiagram(sites, map_size);
}

// A cell is the map, cut by the line halfway to every other site. At a few hundred sites that is quicker than
// triangulating them, and no arrangement of sites can upset it.
std::vector<VoronoiCell> GenerateVoronoiDiagram(const std::vector<Vec3>& sites, float map_size) {
  const double s = map_size;
  std::vector<VoronoiCell> cells;
  for (const Vec3 site : sites) {
    Polygon border{{-s, s}, {-s, -s}, {s, -s}, {s, s}};
    for (const Vec3 other : sites) {
      const Point ours{site.x, site.z}, theirs{other.x, other.z};
      if (ours != theirs) border = ClipPolygon(border, (ours + theirs) / 2.0, ours - theirs);
    }
    VoronoiCell& cell = cells.emplace_back(VoronoiCell{site});
    for (const Point corner : border) cell.borderCoordinates.emplace_back(corner.x, 0, corner.y);
  }
  return cells;
}

}  // namespace vornly::QuarrowEngine::Voronoi
