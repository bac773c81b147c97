/*
 * Sorts copies into square ground patches as they are added, then tests patches before single
 * copies and submits the survivors as one list of instances.
 */
#include "engine/render/scatter_renderer.h"

namespace vornly {
namespace {

constexpr float kPatchSize = 8;
constexpr float kShrinksFrom = 0.8f;  // of the draw distance

}  // namespace

ScatterRenderer::ScatterRenderer() : Renderer(Extent::FollowsObject) { casts_shadows = false; }

void ScatterRenderer::SetMesh(Asset<Mesh> mesh) {
  mesh_ = std::move(mesh);
  patches_.clear();
  bounds_ = {};
  BoundsChanged();
}

void ScatterRenderer::Add(const Mat4& pose, Color color) {
  if (!mesh_) return;
  const Bounds box = mesh_->bounds().Transformed(pose);
  // Rounding down keeps cells equal in size across 0: x = 3 falls in cell 0 and x = -3 in cell -1.
  Patch& patch = patches_[{FloorToInt(pose[3].x / kPatchSize), FloorToInt(pose[3].z / kPatchSize)}];
  patch.bounds.Include(box);
  patch.reach = std::max(patch.reach, Distance(box.center(), pose[3]) + Length(box.extents()));
  patch.copies.push_back(DrawInstance::At(pose, color));
  bounds_.Include(box);
  BoundsChanged();
}

void ScatterRenderer::Submit(DrawList& list) {
  const View& view = list.view();
  std::vector<DrawInstance> shown;
  for (const auto& [cell, patch] : patches_) {
    if (view.DistanceTo(patch.bounds) > draw_distance) continue;
    if (!view.Sees(patch.bounds.center(), patch.bounds.extents())) continue;
    for (const DrawInstance& copy : patch.copies) {
      const float far = Distance(view.eye, copy.position()) / draw_distance;
      if (far >= 1 || !view.Sees(copy.position(), Vec3{patch.reach})) continue;
      // At 0.9 of the draw distance a copy has half its size. The last component stays 1 so that
      // the copy shrinks in place, and an infinite distance leaves it whole.
      const Vec4 scale{Vec3{1 - InverseLerp(kShrinksFrom, 1, far)}, 1};
      for (Vec4& row : shown.emplace_back(copy).rows) row *= scale;
    }
  }
  list.AddMesh(*mesh_, shown, material.get());
}

}  // namespace vornly
