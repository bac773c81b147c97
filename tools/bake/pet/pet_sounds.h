#pragma once

#include "bake/jobs/job.h"

namespace vornly::bake {

/// The pet's greeting and reactions, and the interface's click.
void AddPetSoundJobs(Jobs& jobs);

}  // namespace vornly::bake
