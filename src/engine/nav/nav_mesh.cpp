/*
 * Builds a Detour mesh from collision shapes and answers path, nearest-point and sliding queries
 * on it. The constructor lays a grid of tiles over the bounds of the shapes, builds them in
 * parallel and adds them one by one. Queries first snap to the mesh through `Locate` and come back
 * empty when nothing is near. They share the working memory in `query_`, so despite being const
 * they must not run at the same time.
 */
#include "engine/nav/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>

#include "engine/core/parallel.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/nav_tile.h"

namespace vornly {
namespace {

constexpr float kFootingRange = 2;  // how far from the mesh an end of a path may lie
constexpr int kMostPolygons = 512, kMostSearched = 4096;
// 64 * 64 tiles take 12 bits and 1024 polygons 10, which leaves 10 of 32 for the salt, the fewest
// Detour accepts.
constexpr int kMostTilesAcross = 64, kMostPolygonsInTile = 1024;  // together, the bits of a polygon's id

const dtQueryFilter everywhere;

}  // namespace

NavMesh::NavMesh(const NavSurface& settings, std::span<const NavSource> sources)
    : mesh_(std::make_unique<dtNavMesh>()), query_(std::make_unique<dtNavMeshQuery>()) {
  Bounds world = Bounds::Around(kZero, kZero);
  if (!sources.empty()) world = {};
  for (const NavSource& source : sources) world.Include(source.shape->bounds());
  // Off the grid of heights, so that level ground does not fall on the line between two cells.
  world = world.Grown(0.095f);

  const float tile_size = kNavTileCells * settings.cell_size;
  const auto tiles_over = [&](float length) {
    // At least one tile, even for a flat or empty world; ground past the 64th gets no mesh.
    return std::clamp(CeilToInt(length / tile_size), 1, kMostTilesAcross);
  };
  const int columns = tiles_over(world.size().x), count = columns * tiles_over(world.size().z);
  std::vector<NavTile> tiles(count);
  ParallelFor(count, [&](int i) {
    // Each call writes only its own element, so no lock is needed. With 4 columns, tile 6 is
    // column 2, row 1.
    tiles[i] = BuildNavTile(settings, sources, world, {i % columns, i / columns});
  });

  const dtNavMeshParams params{
      {world.min.x, world.min.y, world.min.z}, tile_size, tile_size, count, kMostPolygonsInTile};
  mesh_->init(&params);
  for (const NavTile& tile : tiles) {
    // The flag hands the bytes to the mesh, but only if adding succeeds; otherwise they are still
    // ours to free.
    if (tile.bytes && dtStatusFailed(mesh_->addTile(tile.bytes, tile.size, DT_TILE_FREE_DATA, 0, nullptr)))
      dtFree(tile.bytes);
  }
  query_->init(mesh_.get(), kMostSearched);
}

NavMesh::~NavMesh() = default;

std::optional<NavMesh::Place> NavMesh::Locate(Vec3 point, float range) const {
  // The search area is a box, so a find can lie farther away than `range`: an offset of (0.9, 0.9,
  // 0) fits a range of 1 but is 1.27 away. `Sample` therefore measures again.
  const Vec3 reach{range};
  // Polygon 0 is Detour's null reference and stays in place when nothing is found.
  Place place{0, point};
  if (IsFinite(point))
    query_->findNearestPoly(&point.x, &reach.x, &everywhere, &place.polygon, &place.point.x);
  return place.polygon ? std::optional(place) : std::nullopt;
}

std::optional<Vec3> NavMesh::Sample(Vec3 point, float range) const {
  const auto place = Locate(point, range);
  return place && Distance(place->point, point) <= range ? std::optional(place->point) : std::nullopt;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) const {
  const auto start = Locate(from, kFootingRange), goal = Locate(to, kFootingRange);
  if (!start || !goal) return {};
  std::array<dtPolyRef, kMostPolygons> corridor;
  int length = 0;
  query_->findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &everywhere,
                   corridor.data(), &length, kMostPolygons);
  if (length == 0) return {};

  NavPath path{std::vector<Vec3>(length + 2), corridor[length - 1] == goal->polygon};
  Vec3 end = goal->point;
  // An unreachable goal still yields a corridor to the nearest polygon found, so the end is pulled
  // back onto that one.
  if (!path.complete) query_->closestPointOnPoly(corridor[length - 1], &goal->point.x, &end.x, nullptr);
  int corners = 0;
  query_->findStraightPath(&start->point.x, &end.x, corridor.data(), length, &path.corners[0].x, nullptr,
                           nullptr, &corners, length + 2);
  path.corners.resize(corners);
  return path;
}

std::optional<Vec3> NavMesh::Slide(Vec3 from, Vec3 to) const {
  const auto start = Locate(from, kFootingRange);
  if (!start) return std::nullopt;
  std::array<dtPolyRef, 16> visited{start->polygon};
  int count = 1;
  Vec3 end = start->point, grounded = end;
  query_->moveAlongSurface(start->polygon, &start->point.x, &to.x, &everywhere, &end.x, visited.data(),
                           &count, visited.size());
  // `moveAlongSurface` does not fit the height to the surface, so the end is put on the last
  // polygon visited.
  if (count > 0) query_->closestPointOnPoly(visited[count - 1], &end.x, &grounded.x, nullptr);
  return grounded;
}

}  // namespace vornly
