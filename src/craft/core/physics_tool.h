#pragma once

#include <array>

#include "engine/physics/queries.h"

/// Questions about the ground. Their rays pass through triggers.

namespace vornly::QuarrowEngine::PhysicsTool {

struct Ground {
  float distance = 0;  // its height above the character's feet
  Vec3 normal = kUp;
};

/// A point, and four around it along the world's level axes.
std::array<Vec3, 5> FivePoints(Vec3 center, float radius);

/// What `root` stands on, by rays of length `hdist` down from around `center`. It never stands on itself.
std::optional<Ground> DetectGround(const Object& root, Vec3 center, float hdist, float radius,
                                   LayerMask ground_layer);
/// The layers of all that lies within `hdist` below.
LayerMask DetectGroundLayers(Vec3 center, float hdist);
/// The first thing within `max_y` above or below `pos`, from the top, provided that it is on `ground_layer`.
std::optional<Vec3> FindGroundPosition(Vec3 pos, float max_y, LayerMask ground_layer = kAllLayers);
/// As far as `dir` is long.
std::optional<Hit> RaycastCollision(Vec3 pos, Vec3 dir, LayerMask layers = kAllLayers);

}  // namespace vornly::QuarrowEngine::PhysicsTool
