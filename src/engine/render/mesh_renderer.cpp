/*
 * Places a mesh in the world and hands it to the draw list as a single instance, choosing mesh and
 * material by distance and by the kind of pass.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace vornly {

void MeshRenderer::SetMesh(Asset<Mesh> mesh) {
  mesh_ = std::move(mesh);
  BoundsChanged();
}

Bounds MeshRenderer::bounds() const {
  return mesh_ ? mesh_->bounds().Transformed(object().local_to_world()) : Bounds{};
}

void MeshRenderer::Submit(DrawList& list) {
  const Asset<Mesh>* mesh = &mesh_;
  const Material* look = material.get();
  // Runs to the end, so the last detail that is far enough wins, which is why the list goes from
  // near to far. With details from 20 and 50, a distance of 60 passes both and keeps the second.
  for (const Detail& detail : coarser) {
    if (!detail.mesh || list.distance() < detail.distance) continue;
    mesh = &detail.mesh;
    look = detail.material ? detail.material.get() : material.get();
  }
  // Comes after the details, so it overrides whichever was chosen; the material remains that
  // detail's.
  if (list.view().for_shadows && shadow_mesh) mesh = &shadow_mesh;
  const DrawInstance instance = DrawInstance::At(object().local_to_world());
  list.AddMesh(**mesh, {&instance, 1}, look, VerticesOf(*mesh));
}

MeshRenderer& AddMesh(Object& object, Asset<Mesh> mesh, Asset<Material> material) {
  return object.Add<MeshRenderer>([&](MeshRenderer& renderer) {
    renderer.SetMesh(std::move(mesh));
    renderer.material = std::move(material);
  });
}

}  // namespace vornly
