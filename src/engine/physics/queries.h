#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace vornly {

struct Hit {
  Ref<Collider> collider;
  Vec3 point = kZero;
  Vec3 normal = kUp;   // of the surface that was hit
  float distance = 0;  // how far the ray or the shape went

  Object& object() const { return collider->object(); }
};

enum class Triggers { Hit, Ignore };

/// Which colliders a query sees.
struct QueryFilter {
  LayerMask layers = ~MaskOf(kIgnoreCastsLayer);
  Triggers triggers = Triggers::Hit;
};

}  // namespace vornly

/// Queries see a move or a new collider at once. A cast never hits a collider that it starts inside, and
/// takes a direction of any length. Main thread only.
namespace vornly::Physics {

inline constexpr float kAnyDistance = 1e6f;

std::optional<Hit> RayCast(const Ray& ray, float distance = kAnyDistance, QueryFilter filter = {});
/// One hit for each collider, nearest first.
std::vector<Hit> RayCastAll(const Ray& ray, float distance = kAnyDistance, QueryFilter filter = {});
std::optional<Hit> SphereCast(const Ray& ray, float radius, float distance, QueryFilter filter = {});

/// These list colliders in the order they were made.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});
/// What a ball would touch on its way from `a` to `b`.
std::vector<Ref<Collider>> OverlapCapsule(Vec3 a, Vec3 b, float radius, QueryFilter filter = {});
std::vector<Ref<Collider>> OverlapBox(const Bounds& box, QueryFilter filter = {});

}  // namespace vornly::Physics
