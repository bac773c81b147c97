#pragma once

#include <memory>
#include <span>

#include "engine/nav/navigation.h"
#include "engine/physics/shape.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace vornly {

class NavSurface;

struct NavSource {
  const Shape* shape;
  bool walkable;
};

/// Where one can walk, in square tiles that are built on all cores.
class NavMesh {
 public:
  NavMesh(const NavSurface& settings, std::span<const NavSource> sources);
  ~NavMesh();

  NavPath FindPath(Vec3 from, Vec3 to) const;
  std::optional<Vec3> Sample(Vec3 point, float range) const;
  /// Where a short walk ends, sliding along the mesh's border.
  std::optional<Vec3> Slide(Vec3 from, Vec3 to) const;

 private:
  struct Place {
    unsigned polygon;
    Vec3 point;
  };
  std::optional<Place> Locate(Vec3 point, float range) const;

  std::unique_ptr<dtNavMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery> query_;
};

}  // namespace vornly
