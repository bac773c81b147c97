#pragma once

#include "bake/clips/clip.h"

namespace vornly::bake {

/// Waiting, greeting, listening and talking.
std::vector<Clip> TalkClips();
/// What taps and swipes do.
std::vector<Clip> TouchClips();
std::vector<Clip> WalkClips();

/// "Clips/Pet" and "Clips/Walk".
void AddPetClipJobs(Jobs& jobs);

}  // namespace vornly::bake
