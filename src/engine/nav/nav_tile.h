#pragma once

#include "engine/nav/nav_mesh.h"

namespace vornly {

inline constexpr int kNavTileCells = 64;

/// The bytes of one tile, for the mesh to take over; none where nobody can walk.
struct NavTile {
  unsigned char* bytes = nullptr;
  int size = 0;
};

/// Any thread.
NavTile BuildNavTile(const NavSurface& settings, std::span<const NavSource> sources, const Bounds& world,
                     IVec2 tile);

}  // namespace vornly
