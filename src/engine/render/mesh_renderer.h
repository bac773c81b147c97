#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace vornly {

/// Draws a mesh at its object. Those that share a mesh and a material are drawn in one call.
class MeshRenderer : public Renderer {
 public:
  /// A stand-in for the mesh from some distance on.
  struct Detail {
    float distance = 0;
    Asset<Mesh> mesh;
    Asset<Material> material;  // none: the renderer's
  };

  std::vector<Detail> coarser;  // nearest first
  Asset<Mesh> shadow_mesh;      // casts in place of the mesh, when set

  MeshRenderer() : Renderer(Extent::FollowsObject) {}

  const Asset<Mesh>& mesh() const { return mesh_; }
  void SetMesh(Asset<Mesh> mesh);
  Bounds bounds() const override;

 protected:
  explicit MeshRenderer(Extent extent) : Renderer(extent) {}

  void Submit(DrawList& list) override;
  /// Where the vertices of one of its meshes come from.
  virtual Gpu::Buffer VerticesOf(const Asset<Mesh>& mesh) { return mesh->vertices(); }

 private:
  Asset<Mesh> mesh_;
};

MeshRenderer& AddMesh(Object& object, Asset<Mesh> mesh, Asset<Material> material = nullptr);

}  // namespace vornly
