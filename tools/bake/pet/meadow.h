#pragma once

#include "bake/jobs/job.h"

namespace vornly::bake {

/// "Meadow/Ground": 90 units across, level at height 0 within 6 of the origin, with hills around the rim, a
/// pond's basin and trodden paths; "Forest/Ground", the same in autumn; and the props of the walk: the pond's
/// water, the trolley and its rails.
void AddMeadowJobs(Jobs& jobs);

}  // namespace vornly::bake
