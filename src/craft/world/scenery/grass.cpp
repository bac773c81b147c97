/*
 * Builds flat grass meshes, a disc of spokes and rings or a rectangular grid, and hands them to
 * the object's renderer. Both work in local x and z with normals up, and both replace the whole
 * mesh on each refresh, so a changed size shows only after RefreshMesh is called again.
 */
#include "craft/world/scenery/grass.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kSmallest = 0.01f;

void AddVertex(MeshData& mesh, Vec2 place, Vec2 uv) {
  mesh.positions.emplace_back(place.x, 0, place.y);
  mesh.normals.push_back(kUp);
  mesh.uvs.push_back(uv);
}

void Show(Object& object, MeshData mesh) {
  object.GetOrAdd<MeshRenderer>().SetMesh(mesh.indices.empty() ? nullptr : Mesh::Create(std::move(mesh)));
}

}  // namespace

void GrassCircle::RefreshMesh() {
  // Sizes this small would divide by zero or ask for a huge number of vertices; an empty mesh
  // clears the renderer instead.
  if (precision <= 0 || radius < kSmallest || spacing < kSmallest) return Show(object(), {});
  const uint32_t rings = std::max(RoundToInt(radius / spacing), 1);
  MeshData mesh;
  AddVertex(mesh, {0, 0}, {0.5f, 0.5f});
  // The last spoke lies on the first. Repeating it lets the last segment use the same index sums
  // as the others, with no wrap to the start.
  for (int spoke = 0; spoke <= precision; ++spoke) {
    const float angle = 2 * kPi * spoke / precision;
    for (uint32_t ring = 1; ring <= rings; ++ring) {
      const Vec2 reach = Vec2{std::cos(angle), std::sin(angle)} * (static_cast<float>(ring) / rings);
      AddVertex(mesh, reach * radius, reach / 2.f + 0.5f);
    }
    if (spoke == precision) break;
    // Vertex 0 is the centre, and each spoke adds `rings` vertices after it. With 3 rings, spoke 2
    // starts at 7, and 10 is the same ring on the next spoke.
    const uint32_t first = spoke * rings + 1;
    mesh.indices.insert(mesh.indices.end(), {0, first + rings, first});
    // The centre triangle covers the innermost ring, so a single ring needs no quads.
    for (uint32_t i = first; i + 1 < first + rings; ++i) {
      mesh.indices.insert(mesh.indices.end(), {i, i + rings, i + 1, i + rings, i + rings + 1, i + 1});
    }
  }
  Show(object(), std::move(mesh));
}

void GrassMesh::RefreshMesh() {
  if (std::min({width, height, spacing}) < kSmallest) return Show(object(), {});
  const uint32_t columns = RoundToInt(width / spacing), rows = RoundToInt(height / spacing);
  const Vec2 size{width, height};
  MeshData mesh;
  for (uint32_t row = 0; row <= rows; ++row) {
    for (uint32_t column = 0; column <= columns; ++column) {
      // Taken before the vertex is added, so it is that vertex's own index.
      const uint32_t i = mesh.vertex_count();
      const Vec2 from_corner = Vec2(column, row) * spacing;
      AddVertex(mesh, from_corner - size / 2.f, from_corner / size);
      if (row == rows || column == columns) continue;
      // A row holds columns + 1 vertices. With 2 columns, the cell at 0 gives triangles 0, 4, 1
      // and 0, 3, 4.
      mesh.indices.insert(mesh.indices.end(),
                          {i, i + columns + 2, i + 1, i, i + columns + 1, i + columns + 2});
    }
  }
  Show(object(), std::move(mesh));
}

}  // namespace vornly::QuarrowEngine
