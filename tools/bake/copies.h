#pragma once

#include "bake/jobs/job.h"

namespace vornly::bake {

/// The JSON that the game reads as it runs: whatever in data/ has a name that starts with a capital. The rest
/// of data/ is recipes.
void AddDataJobs(Jobs& jobs);

/// "Fonts/Text", "Fonts/Icons", and the icons' code points by name.
void AddFontJobs(Jobs& jobs);

}  // namespace vornly::bake
