#pragma once

#include "engine/scene/scenes.h"

namespace vornly::content {

inline constexpr char kMeadowScene[] = "Meadow", kWildsScene[] = "Wilds", kCaveScene[] = "Cave";

/// An exit zone has the same index at both of its ends.
inline constexpr int kWildsWay = 1, kCaveWay = 2;

SceneDefinition MeadowScene();
SceneDefinition WildsScene();
SceneDefinition CaveScene();

}  // namespace vornly::content
