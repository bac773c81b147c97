#pragma once

#include "bake/clips/clip.h"
#include "bake/jobs/job.h"

namespace vornly::bake {

/// The crafting game's models and their icons.
void AddCraftModelJobs(Jobs& jobs);
void AddCraftPictureJobs(Jobs& jobs);
void AddCraftSoundJobs(Jobs& jobs);

std::vector<Clip> BeastClips();

}  // namespace vornly::bake
