#pragma once

#include "bake/jobs/job.h"

namespace vornly::bake {

/// The crafting game's models and their icons.
void AddCraftModelJobs(Jobs& jobs);
void AddCraftPictureJobs(Jobs& jobs);
void AddCraftSoundJobs(Jobs& jobs);

}  // namespace vornly::bake
