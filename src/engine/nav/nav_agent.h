#pragma once

#include "engine/nav/navigation.h"
#include "engine/scene/object.h"

namespace vornly {

/// Walks its object over the navigation mesh, facing where it goes and giving way to other agents.
class NavAgent : public Component {
 public:
  float speed = 3.5f;
  float acceleration = 8;
  float turn_speed = 240;  // degrees a second
  float stopping_distance = 0;
  float radius = 0.5f;
  /// Holds it still; it keeps its destination.
  bool stopped = false;

  bool IsOnMesh() const;
  /// Plans at once, toward the nearest place that can be reached. False when there is no way at all.
  bool SetDestination(Vec3 destination);
  /// Along the path; 0 once it has arrived.
  float RemainingDistance() const;
  Vec3 velocity() const { return velocity_; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  Vec3 WantedVelocity();
  Vec3 GiveWay() const;

  std::vector<Vec3> corners_;  // those still ahead, the next one last
  Vec3 velocity_ = kZero;
};

}  // namespace vornly
