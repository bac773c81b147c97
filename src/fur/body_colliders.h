#pragma once

#include <span>
#include <string_view>

#include "engine/render/skinned_mesh_renderer.h"
#include "fur/fur_renderer.h"

namespace vornly::fur {

/// A shape on a bone of a skinned body: a sphere round the skin the bone moves, or, `toward` a child bone, a
/// capsule from one joint to the other.
struct BoneShape {
  std::string_view bone;
  std::string_view toward;  // empty for a sphere
};

/// Fits each shape inside the body's skin at rest, rides it on its bone and hands it to the coat, which then
/// stays out of it. Shapes whose bones the body lacks are left out. The colliders are kept disabled: they are
/// the coat's alone, and the physics world and the fingers never meet them.
void AddBodyColliders(FurRenderer& coat, const SkinnedMeshRenderer& body, std::span<const BoneShape> shapes);

}  // namespace vornly::fur
