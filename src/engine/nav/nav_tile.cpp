/*
 * Turns the triangles that reach into one tile into packed Detour data through Recast's steps:
 * solid voxels, walkable spans, open space, regions, contours, polygons and detail heights. The
 * working data is local to the call, which lets `NavMesh` build many tiles at once. A failed step
 * or a tile with nothing to walk on gives an empty `NavTile`.
 */
#include "engine/nav/nav_tile.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/nav/nav_surface.h"

namespace vornly {
namespace {

constexpr float kCellHeight = 0.1f;
constexpr int kMostCorners = 6;

// Recast's objects must go back through their own free functions, not `delete`.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* part) { Free(part); })>;

NavTile Pack(const NavSurface& settings, rcPolyMesh& polygons, const rcPolyMeshDetail& detail, IVec2 tile) {
  // Detour's default filter skips polygons whose flags are 0, so without this no query would find
  // any.
  std::fill_n(polygons.flags, polygons.npolys, 1);
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.detailMeshes = detail.meshes;
  params.detailVerts = detail.verts;
  params.detailVertsCount = detail.nverts;
  params.detailTris = detail.tris;
  params.detailTriCount = detail.ntris;
  // These three are in world units, unlike the cell counts that the build uses.
  params.walkableHeight = settings.agent_height;
  params.walkableRadius = settings.agent_radius;
  params.walkableClimb = settings.step_height;
  params.tileX = tile.x;
  params.tileY = tile.y;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.cs = polygons.cs;
  params.ch = polygons.ch;
  NavTile packed;
  return dtCreateNavMeshData(&params, &packed.bytes, &packed.size) ? packed : NavTile{};
}

}  // namespace

NavTile BuildNavTile(const NavSurface& settings, std::span<const NavSource> sources, const Bounds& world,
                     IVec2 tile) {
  const float cell = settings.cell_size;
  // Rounded up so that the agent never counts as smaller than it is: 0.5 / 0.3 gives 2 cells.
  const int radius = CeilToInt(settings.agent_radius / cell),
            height = CeilToInt(settings.agent_height / kCellHeight);
  const int climb = RoundToInt(settings.step_height / kCellHeight);
  // The margin lets erosion and regions see past the tile's edge, so that neighbours fit together.
  // A radius of 2 cells makes it 5 on each side.
  const int border = radius + 3, cells = kNavTileCells + 2 * border;
  Bounds region;
  region.min = world.min + Vec3(tile.x * kNavTileCells - border, 0, tile.y * kNavTileCells - border) * cell;
  region.max = {region.min.x + cells * cell, world.max.y, region.min.z + cells * cell};

  rcContext context(false);
  const Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  rcCreateHeightfield(&context, *solid, cells, cells, &region.min.x, &region.max.x, cell, kCellHeight);
  // The least upward part of a walkable face's normal: about 0.71 for 45 degrees. Faces that point
  // down have a negative one and fail too.
  const float flattest_wall = std::cos(Radians(settings.slope_limit));
  for (const NavSource& source : sources) {
    if (!source.shape->bounds().Overlaps(region)) continue;
    source.shape->ForEachTriangle(region, [&](Vec3 a, Vec3 b, Vec3 c) {
      const float facing_up = Normalized(Cross(b - a, c - a)).y;
      const bool walkable = source.walkable && facing_up >= flattest_wall;
      rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid,
                          climb);
    });
  }
  // This one makes low steps walkable and the next two take spans away, so running it last could
  // bring back what they ruled out.
  rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
  rcFilterLedgeSpans(&context, height, climb, *solid);
  rcFilterWalkableLowHeightSpans(&context, height, *solid);

  const Owned<rcCompactHeightfield, rcFreeCompactHeightfield> open(rcAllocCompactHeightfield());
  const Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  const Owned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
  const Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
  constexpr int kSmallestIsland = 16;  // cells
  constexpr float kOutlineError = 1.1f;
  // Each step reads what the one before made, so the chain stops at the first failure. Erosion
  // keeps the mesh an agent's radius from walls, which lets paths treat the agent as a point.
  const bool built = rcBuildCompactHeightfield(&context, height, climb, *solid, *open) &&
                     rcErodeWalkableArea(&context, radius, *open) &&
                     rcBuildLayerRegions(&context, *open, border, kSmallestIsland) &&
                     rcBuildContours(&context, *open, kOutlineError, 0, *contours) &&
                     rcBuildPolyMesh(&context, *contours, kMostCorners, *polygons) &&
                     rcBuildPolyMeshDetail(&context, *polygons, *open, 6 * cell, kCellHeight, *detail);
  return built ? Pack(settings, *polygons, *detail, tile) : NavTile{};
}

}  // namespace vornly
