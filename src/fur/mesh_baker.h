#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/gpu/program.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "fur/records.h"

namespace vornly::fur {

/// Copies a mesh's vertices into records that the fur's kernels read: the posed body each frame, or a card
/// once. Main thread only.
class MeshBaker {
 public:
  static constexpr int MeshBufferStride = 40, FullMeshBufferStride = 64;

  /// The body: `renderer` is a skinned mesh, or a plain one baked once.
  MeshBaker(MeshRenderer& renderer, Vec3 comb_direction);
  /// A card, into 64-byte records.
  MeshBaker(const MeshData& card, int columns, int rows);

  /// Whether it baked: a plain mesh only bakes once, unless `isCreateMeshPass`.
  bool bakeSkinnedMesh(bool isCreateMeshPass);
  bool isSkinnedMesh() const;
  /// The root bone's when skinned.
  Vec3 getObjectPosition() const;
  /// The hit nearest the ray's origin, in the world, of the first six that the device finds; its tangent
  /// holds the triangle's weights and, in w, the triangle. Waits for the device.
  std::optional<MeshProperties> rayCast(const Ray& worldRay) const;
  const Gpu::Buffer& bakedMesh() const { return baked_; }
  const Gpu::Buffer& getIndexBuffer() const { return mesh_->indices(); }
  const Asset<Mesh>& mesh() const { return mesh_; }
  int stride() const { return stride_; }

 private:
  void Bake(const Gpu::Buffer& source, const Mat4& transform);

  Ref<MeshRenderer> renderer_;
  Asset<Mesh> mesh_;
  Gpu::ComputeProgram program_;
  Gpu::Bindings bindings_;
  Gpu::Buffer baked_;
  int stride_ = MeshBufferStride;
};

}  // namespace vornly::fur
