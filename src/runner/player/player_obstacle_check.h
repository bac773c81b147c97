#pragma once

#include "engine/scene/object.h"

namespace vornly::runner {

/// Vetoes a lane change into an obstacle that stands beside the player.
class PlayerObstacleCheck : public Component {
 public:
  Vec3 charPositionOffset{0, 0, 0.6f};  // the two rays leave this far before and behind the player
  bool ObstacleAtRightSide = false;
  bool firstHit = false, SecondHIt = false;

  bool CheckLeftSide() { return Check(-kRight); }
  bool CheckRightSide() { return Check(kRight); }

 private:
  bool Check(Vec3 side);
  bool RayHitsObstacle(Vec3 from, Vec3 side);
};

}  // namespace vornly::runner
