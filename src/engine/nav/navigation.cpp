/*
 * Forwards path and nearest-point questions to the current mesh, fetched anew on each call;
 * without one the path is empty and the point is none.
 */
#include "engine/nav/navigation.h"

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_surface.h"

namespace vornly::Navigation {

NavPath FindPath(Vec3 from, Vec3 to) {
  const NavMesh* mesh = NavSurface::CurrentMesh();
  return mesh ? mesh->FindPath(from, to) : NavPath{};
}

std::optional<Vec3> Sample(Vec3 point, float range) {
  const NavMesh* mesh = NavSurface::CurrentMesh();
  return mesh ? mesh->Sample(point, range) : std::nullopt;
}

}  // namespace vornly::Navigation
