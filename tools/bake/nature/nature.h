#pragma once

#include "bake/jobs/job.h"

// What the games share, sized for a creature 2.5 units tall.
namespace vornly::bake {

void AddTreeJobs(Jobs& jobs);
/// Grass, flowers, mushrooms, rocks, the fence and clouds.
void AddSceneryJobs(Jobs& jobs);
/// White particle textures, for tinting, and "Props/Star".
void AddEffectJobs(Jobs& jobs);

}  // namespace vornly::bake
