#pragma once

#include "engine/anim/animator_graph.h"

namespace vornly::content {

/// How any of the thirty animals greets, listens, talks and reacts.
Asset<AnimatorGraph> PetGraph();

}  // namespace vornly::content
