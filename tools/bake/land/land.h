#pragma once

#include "bake/jobs/job.h"

namespace vornly::bake {

/// "Craft/Land/": the landmarks and the ground's texture for the crafting game's scenes.
void AddLandJobs(Jobs& jobs);

}  // namespace vornly::bake
