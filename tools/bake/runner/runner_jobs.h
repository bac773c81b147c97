#pragma once

#include "bake/jobs/job.h"

namespace vornly::bake {

/// The lane runner's road blocks, obstacles, pickups and dressing, under "Runner/".
void AddRunnerPropJobs(Jobs& jobs);
/// "Clips/Runner": rolling, crashing, stumbling and flying, on the pets' skeleton.
void AddRunnerClipJobs(Jobs& jobs);
void AddRunnerSoundJobs(Jobs& jobs);
/// Textures that the runner's scrolling props slide along.
void AddRunnerPictureJobs(Jobs& jobs);

}  // namespace vornly::bake
