#pragma once

#include "bake/jobs/job.h"

namespace vornly::bake {

/// "Fur/FoxWhiskers": curves from data/fur/FoxWhiskers.obj, bound to the fox's body.
void AddWhiskerJobs(Jobs& jobs);

}  // namespace vornly::bake
