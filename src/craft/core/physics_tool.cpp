/*
 * Finds the ground by casting rays straight down, either around a character or at a single place,
 * and reports heights, normals or layers.
 */
#include "craft/core/physics_tool.h"

namespace vornly::QuarrowEngine::PhysicsTool {

std::array<Vec3, 5> FivePoints(Vec3 center, float radius) {
  return {center, center - kRight * radius, center + kRight * radius, center + kForward * radius,
          center - kForward * radius};
}

// Averages the hits of five rays, leaving out those on `root` itself, so that one ray over a gap
// or a step does not decide alone.
std::optional<Ground> DetectGround(const Object& root, Vec3 center, float hdist, float radius,
                                   LayerMask ground_layer) {
  float heights = 0, count = 0;
  Vec3 normals = kZero;
  const auto add = [&](const Hit& hit) {
    heights += hit.point.y;
    // Turns a downward normal up, so that it cannot cancel the others in the sum.
    normals += hit.normal * Sign(hit.normal.y);
    ++count;
  };
  for (const Vec3 from : FivePoints(center, radius)) {
    const auto hit = RaycastCollision(from, -kUp * hdist, ground_layer);
    if (hit && !hit->object().IsWithin(root)) add(*hit);
  }
  if (count == 0) return std::nullopt;
  if (const auto deeper = RaycastCollision(center, -kUp * (hdist + 1), ground_layer)) add(*deeper);
  // If the hits average a height of 1.2 and the root stands at 1, the distance is 0.2.
  return Ground{heights / count - root.position().y, Normalized(normals)};
}

LayerMask DetectGroundLayers(Vec3 center, float hdist) {
  LayerMask layers = 0;
  for (const Hit& hit : Physics::RayCastAll({center, -kUp}, hdist, {kAllLayers, Triggers::Ignore})) {
    layers |= MaskOf(hit.object().layer());
  }
  return layers;
}

std::optional<Vec3> FindGroundPosition(Vec3 pos, float max_y, LayerMask ground_layer) {
  // The ray meets every layer, so a rock or roof above the floor is hit first and the place is
  // refused. With `pos` at 5 and `max_y` 10 it runs from 15 down to -5.
  const auto hit = RaycastCollision(pos + kUp * max_y, -kUp * (2 * max_y));
  return hit && HasLayer(ground_layer, hit->object().layer()) ? std::optional(hit->point) : std::nullopt;
}

std::optional<Hit> RaycastCollision(Vec3 pos, Vec3 dir, LayerMask layers) {
  return Physics::RayCast({pos, dir}, Length(dir), {layers, Triggers::Ignore});
}

}  // namespace vornly::QuarrowEngine::PhysicsTool
