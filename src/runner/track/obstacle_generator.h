#pragma once

#include "engine/scene/template.h"

namespace vornly::runner {

/// Places obstacle groups ahead of the player. Its object is the spawn point, which moves on after each.
class ObstacleGenerator : public Component {
 public:
  static inline Ref<ObstacleGenerator> Static;
  static constexpr int kMostGroups = 8;

  std::string floderName = "EndTest";
  std::vector<Template> obstaclesGroup;
  float FirstDistance = 60;
  float DistanceBetweenObstacles = 30;
  float SecondStartDistance = 60;
  Ref<Object> EndObject;  // none: the generator's own object
  std::vector<Ref<Object>> AllObjects;
  int ObjCount = 0;
  Ref<Object> Obstacle;

  void CreateNewObstacle();
  /// Starts again ahead of the player, after a respawn or a flight.
  void resetObstacles();
  /// Takes away the groups between the player and the spawn point, so that a landing or a respawn meets
  /// clear road.
  void ClearAhead();

 private:
  void OnStart() override;
};

/// The road's table of obstacle templates; index 0 stands for an empty lane.
class ObjectContainer : public Component {
 public:
  static inline Ref<ObjectContainer> Static;

  std::vector<Template> AllObjects;
  Vec3 lanePositions{-3, 0, 3};  // x of lanes 1, 2 and 3

 private:
  void OnCreate() override { Static = *this; }
};

/// Fills an obstacle group, stage by stage and lane by lane, from the road's table.
class ObjectGroupCreator : public Component {
 public:
  bool isRandomized = true;
  /// A stage's table index for lanes 1, 2 and 3, and in w the height of its obstacles.
  std::vector<Vec4> Objects;
  /// A stage's local z in each lane.
  std::vector<Vec3> offSetZ;
  int Stage = 0;
  Ref<Object> Lane1, Lane2, Lane3;
  int blockerCount = 0, destroyedBlockerCount = 0;
  Ref<Object> End;

 private:
  void OnStart() override;
  void checkBlockers();
};

}  // namespace vornly::runner
