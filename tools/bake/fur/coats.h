#pragma once

#include "bake/jobs/job.h"

namespace vornly::bake {

/// "Fur/Fox" and the like, groomed from data/fur/Fox.json on the sculpt's body; and the cards' strands and
/// the wind that stirs them.
void AddCoatJobs(Jobs& jobs);

}  // namespace vornly::bake
