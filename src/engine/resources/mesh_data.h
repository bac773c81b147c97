#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace vornly {

/// Triangles in memory; front faces wind clockwise. Each list after `positions` is as long as it, or empty.
struct MeshData {
  struct Influence {
    std::array<uint8_t, 4> joints{};
    Vec4 weights{1, 0, 0, 0};
  };

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  /// Along the surface, with w (1 or -1) the sign that turns cross(normal, tangent) into the bitangent.
  std::vector<Vec4> tangents;
  std::vector<Vec2> uvs;
  /// Further uv sets, for meshes that carry more than one; only `uvs` goes to the device with `Mesh`.
  std::vector<Vec2> uvs1, uvs2, uvs3;
  std::vector<Color> colors;
  std::vector<Influence> influences;
  std::vector<uint32_t> indices;

  int vertex_count() const { return static_cast<int>(positions.size()); }
  int triangle_count() const { return static_cast<int>(indices.size() / 3); }

  Bounds ComputeBounds() const;
  /// Smooth over the triangles that share a vertex.
  void ComputeNormals();
  /// Adds another mesh's triangles. A list that only one of the two has is filled with defaults.
  void Append(const MeshData& other, const Mat4& transform = kIdentity);
};

}  // namespace vornly
