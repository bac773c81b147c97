#pragma once

#include "bake/jobs/job.h"

namespace vornly::bake {

/// "Meadow/Water", "Meadow/Trolley" and "Meadow/Rail", and the pond's light "Meadow/Caustic0" to "Caustic15".
void AddWalkPropJobs(Jobs& jobs);
/// "Sounds/PetStep", "PetSplash", "WaterUnder", "PetNewFriend" and "AnimalHit".
void AddWalkSoundJobs(Jobs& jobs);
/// The weather's loops and thunder: "Sounds/SkyBirds", "SkyCrickets", "SkyRain", "SkyWind", "SkyThunder".
void AddSkySoundJobs(Jobs& jobs);

}  // namespace vornly::bake
