#pragma once

#include "engine/anim/animator_graph.h"

namespace vornly::content {

/// Answers every parameter that `PlayerCharacterAnim` sets.
Asset<AnimatorGraph> CraftPlayerGraph();

}  // namespace vornly::content
