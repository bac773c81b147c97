#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "fur/records.h"

namespace vornly::fur {

/// A capsule's two end centres and radius in the world; a capsule too short for its radius is a sphere.
ColliderStruct toWorldSpaceCapsule(const CapsuleCollider& capsule);
/// The centre with its offset added as it stands, and the radius times the scale along x.
ColliderStruct toWorldSpaceSphere(const SphereCollider& sphere);

/// Spheres first, in order, then capsules. None when a slot is empty: colliding is then left as it was.
std::optional<std::vector<ColliderStruct>> ColliderRecords(const std::vector<Ref<SphereCollider>>& spheres,
                                                           const std::vector<Ref<CapsuleCollider>>& capsules);

}  // namespace vornly::fur
