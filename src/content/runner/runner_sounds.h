#pragma once

namespace vornly::content {

/// The runner's sound player, with its named sounds, its music and its loops.
void AddRunnerSounds();

}  // namespace vornly::content
