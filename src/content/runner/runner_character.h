#pragma once

#include <string>

#include "app/talk/player_type.h"
#include "engine/anim/animator_graph.h"

namespace vornly::content {

/// How any of the thirty animals runs, jumps, rolls, flies and crashes.
Asset<AnimatorGraph> RunnerGraph();

/// The templates of each animal: running on a road, and waiting on the chapter map.
std::string RunningAnimal(app::PlayerType animal);
std::string WaitingAnimal(app::PlayerType animal);
void RegisterRunnerAnimals();

}  // namespace vornly::content
