#pragma once

#include "bake/jobs/job.h"

namespace vornly::bake {

/// Everything that the game ships.
Jobs AllJobs();

}  // namespace vornly::bake
