/*
 * Enters renderers in `Culling` while they are enabled; only `FollowsObject` ones watch their
 * object for changes.
 */
#include "engine/render/renderer.h"

#include "engine/render/frame/culling.h"

namespace vornly {

void Renderer::BoundsChanged() { Culling::MarkChanged(*this); }

void Renderer::OnEnable() {
  if (extent_ == Extent::FollowsObject) WatchObject();
  Culling::Add(*this);
}

void Renderer::OnDisable() { Culling::Remove(*this); }

}  // namespace vornly
