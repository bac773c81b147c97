/*
 * Ties a mesh baker and a distance field to the time the component is enabled. An update bakes the
 * current pose first and then builds the field from those records; `collideWith` uses whatever
 * field was built last.
 */
#include "fur/sdf_collider.h"

#include "engine/render/rendering.h"
#include "engine/scene/object.h"

namespace vornly::fur {

void SDFCollider::OnEnable() {
  auto* renderer = object().Get<MeshRenderer>();
  if (!renderer || !renderer->mesh()) return;
  if (!verletSimulationSettings) verletSimulationSettings.emplace();
  is_first_ = true;
  baker_ = std::make_unique<MeshBaker>(*renderer, kForward);
  field_ = std::make_unique<SDFColliderCommon>(*renderer, *baker_, *verletSimulationSettings);
  frame_listener_ = Rendering::FrameBeginning.Add(this, [this] { updateSDF(); });
}

void SDFCollider::OnDisable() {
  Rendering::FrameBeginning.Remove(frame_listener_);
  // The field holds a reference to the baker, so it goes first.
  field_.reset();
  baker_.reset();
}

void SDFCollider::updateSDF() {
  if (!field_ || (isStatic && !is_first_) || verletSimulationSettings->isUnsupportedSDFPlatform) return;
  baker_->bakeSkinnedMesh(false);
  field_->createSDF();
  // Cleared only after a build, so a static collider skipped for its platform setting still builds
  // once that setting is off.
  is_first_ = false;
}

void SDFCollider::collideWith(const Gpu::Buffer& nodes, int nodesCount, const Bounds& furBounds,
                              const Gpu::Buffer& furMeshBuffer, int stride) {
  auto* renderer = object().Get<MeshRenderer>();
  if (!field_ || !renderer || !renderer->bounds().Overlaps(furBounds.Grown(1))) return;
  field_->collideWith(nodes, nodesCount, furMeshBuffer, stride);
}

}  // namespace vornly::fur
