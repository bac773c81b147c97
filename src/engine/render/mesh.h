#pragma once

#include "engine/gpu/pass.h"
#include "engine/resources/cache.h"
#include "engine/resources/mesh_data.h"

namespace vornly {

/// As the device holds it; `Vertex` in shaders/include/vertex.glsl.
struct Vertex {
  Vec3 position = kZero;
  Vec3 normal = kUp;
  Vec2 uv{};
  Bitmap::Pixel color{255, 255, 255, 255};

  /// Feeds the inputs "position", "normal", "uv" and "color".
  static const Gpu::VertexLayout& Layout();
};

/// Triangles to draw. It keeps its data for colliders and fur, and goes to the device when first used.
class Mesh {
 public:
  /// Computes normals when the data has none.
  static Asset<Mesh> Create(MeshData data);

  const MeshData& data() const { return data_; }
  const Bounds& bounds() const { return bounds_; }

  /// Of `Vertex`.
  const Gpu::Buffer& vertices() const;
  const Gpu::Buffer& indices() const;
  /// For shadows, where nobody sees the detail: a large mesh's triangles thinned to about a third, over the
  /// same vertices, so that they serve a skinned copy too.
  const Gpu::Buffer& shadow_indices() const;
  /// Of `MeshData::Influence`.
  const Gpu::Buffer& influences() const;

 private:
  MeshData data_;
  Bounds bounds_;
  mutable Gpu::Buffer vertices_, indices_, shadow_indices_, influences_;
};

}  // namespace vornly
