#pragma once

#include <span>

#include "engine/core/geometry.h"
#include "engine/resources/mesh_data.h"

/// Polygons on the ground, given by their corners in order. Heights are ignored.

namespace vornly::QuarrowEngine::WorldGenTool {

using Corners = std::span<const Vec3>;

float AreaSizePolygon(Corners polygon);
bool IsPointInPolygon(Vec3 point, Corners polygon);
/// To the endless line through `a` and `b`.
float GetEdgeDist(Vec3 pos, Vec3 a, Vec3 b);
/// The mean of the corners.
Vec3 FindCenter(Corners polygon);

/// A solid between two heights, measured from `origin`. The corners run counter-clockwise seen from above.
MeshData MakePrism(Corners polygon, Vec3 origin, float top, float bottom);

}  // namespace vornly::QuarrowEngine::WorldGenTool
