/*
 * Casts two rays to one side, offset ahead of and behind the player, and reports an obstacle if
 * either finds one.
 */
#include "runner/player/player_obstacle_check.h"

#include "engine/physics/queries.h"
#include "runner/core/tags.h"

namespace vornly::runner {

bool PlayerObstacleCheck::Check(Vec3 side) {
  const Vec3 position = object().position();
  firstHit = RayHitsObstacle(position + charPositionOffset, side);
  // Both rays run before the OR, so both fields are fresh.
  SecondHIt = RayHitsObstacle(position - charPositionOffset, side);
  return firstHit || SecondHIt;
}

bool PlayerObstacleCheck::RayHitsObstacle(Vec3 from, Vec3 side) {
  const auto hit = Physics::RayCast({from, side}, 2);
  ObstacleAtRightSide = hit && TagHas(hit->object().tag, kObstacleTag);
  return ObstacleAtRightSide;
}

}  // namespace vornly::runner
