#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace vornly::content {

/// What makes one road look and play unlike the others.
struct RoadStyle {
  std::string scene;
  std::string name;    // of its templates: "Runner/<name>/..."
  std::string ground;  // the model of a road block
  Color sky, fog, ambient_sky, ambient_ground;
  float fog_density;
  /// Its table of obstacles, by the index that the groups use: 0 is an empty lane.
  std::vector<std::string> obstacles;
};

const std::array<RoadStyle, 3>& RoadStyles();

/// Road blocks of each road; the last of a list is there to be passed over, as the director does.
inline constexpr int kBlocksPerRoad = 5;
std::string BlockName(const RoadStyle& road, int index);

/// The obstacle table's indices, the same on every road.
enum ObstacleKind {
  kEmpty,
  kJumpOver,
  kRollUnder,
  kBlocker,
  kMovingBlocker,
  kBarrel,
  kPot,
  kPad,
  kObstacleKinds
};

void RegisterRoadTemplates();
void RegisterRoadThings();
void RegisterPickupTemplates();
void RegisterObstacleGroups();

}  // namespace vornly::content
