#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace vornly {

/// A mesh that follows bones. Only what is drawn or asked for is skinned, and only when its pose has changed.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  struct Bone {
    Ref<Object> object;
    Mat4 inverse_bind = kIdentity;
  };

  std::vector<Bone> bones;  // as the mesh's influences number them; the first is the root

  SkinnedMeshRenderer() : MeshRenderer(Extent::Changing) {}

  Object* root_bone() const { return bones.empty() ? nullptr : bones.front().object.get(); }
  /// The mesh as it is posed now, as `Vertex` records in this object's space. None without a mesh.
  Gpu::Buffer SkinnedVertices() { return mesh() ? VerticesOf(mesh()) : Gpu::Buffer{}; }
  /// The same positions, worked out slowly on the processor.
  std::vector<Vec3> ComputePositions() const;
  /// The mesh's box at rest, carried by the root bone.
  Bounds bounds() const override;

 private:
  struct Skin {
    Asset<Mesh> mesh;
    std::vector<Mat4> pose;
    Gpu::Buffer vertices;
  };

  Bounds CullingBounds() const override;
  Gpu::Buffer VerticesOf(const Asset<Mesh>& mesh) override;
  std::vector<Mat4> ComputePose() const;

  std::vector<Skin> skins_;  // one for each level of detail in use
};

}  // namespace vornly
