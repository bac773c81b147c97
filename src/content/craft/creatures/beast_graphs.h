#pragma once

#include "engine/anim/animator_graph.h"

namespace vornly::content {

/// For every parameter that a wild animal, a pet or a mount sets. `walk` and `run` name its gaits' clips.
Asset<AnimatorGraph> BeastGraph(std::string_view walk, std::string_view run);
/// A bird has one model on the ground, with the clip "Perch", and another in the air, with "Fly".
Asset<AnimatorGraph> BirdGraph(std::string_view clip);

}  // namespace vornly::content
