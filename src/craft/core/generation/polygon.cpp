/*
 * Measures polygons by their x and z, joining the last corner back to the first, and raises them
 * into prisms.
 */
#include "craft/core/generation/polygon.h"

namespace vornly::QuarrowEngine::WorldGenTool {
namespace {

Vec3 After(Corners polygon, size_t i) { return polygon[(i + 1) % polygon.size()]; }

}  // namespace

// Adds up signed triangles that fan out from the first corner, so either winding gives the same
// area. A square of side 2 yields 0, 4, 4 and 0, up to sign, and half of 8 is 4.
float AreaSizePolygon(Corners polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i)
    twice += Cross(polygon[i] - polygon[0], After(polygon, i) - polygon[0]).y;
  return std::abs(twice) / 2;
}

bool IsPointInPolygon(Vec3 point, Corners polygon) {
  bool inside = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec3 a = polygon[i], b = After(polygon, i);
    // Counts the edges crossed on the way towards larger x; an odd count means inside. An edge
    // level in z fails the first test, which also keeps its zero difference out of the division.
    inside ^=
        (a.z > point.z) != (b.z > point.z) && point.x < a.x + (b.x - a.x) * (point.z - a.z) / (b.z - a.z);
  }
  return inside;
}

float GetEdgeDist(Vec3 pos, Vec3 a, Vec3 b) {
  const Vec3 along = Normalized(Flattened(b - a));
  // With `along` of length 1, the cross product's y is the distance to the line. Where both ends
  // coincide there is no line, and the distance to that point is used.
  return along == kZero ? Length(Flattened(pos - a)) : std::abs(Cross(along, pos - a).y);
}

Vec3 FindCenter(Corners polygon) {
  Vec3 sum = kZero;
  for (const Vec3 corner : polygon) sum += Flattened(corner);
  return sum / static_cast<float>(polygon.size());
}

MeshData MakePrism(Corners polygon, Vec3 origin, float top, float bottom) {
  MeshData mesh;
  const Vec3 center = FindCenter(polygon);
  const auto add_triangle = [&](Vec3 normal, std::initializer_list<Vec3> corners) {
    for (const Vec3 corner : corners) {
      const Vec3 local = corner - Flattened(origin);
      // Each triangle brings vertices of its own, so neighbouring faces keep separate normals.
      mesh.indices.push_back(mesh.vertex_count());
      mesh.positions.push_back(local);
      mesh.normals.push_back(normal);
      mesh.uvs.push_back(normal.y != 0 ? Vec2{local.x, local.z} : Vec2{local.x + local.z, local.y});
    }
  };
  const Vec3 high = kUp * top, low = kUp * bottom;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec3 a = Flattened(polygon[i]), b = Flattened(After(polygon, i));
    const Vec3 outward = Normalized(Normalized(a - center) + Normalized(b - center));
    add_triangle(kUp, {center + high, b + high, a + high});
    add_triangle(-kUp, {center + low, a + low, b + low});
    add_triangle(outward, {a + high, b + low, a + low});
    add_triangle(outward, {a + high, b + high, b + low});
  }
  return mesh;
}

}  // namespace vornly::QuarrowEngine::WorldGenTool
