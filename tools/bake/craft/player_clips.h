#pragma once

#include "bake/jobs/job.h"

namespace vornly::bake {

/// "Clips/Craft": what the thirty animals do as the crafting game's player.
void AddCraftPlayerJobs(Jobs& jobs);

}  // namespace vornly::bake
