#pragma once

#include "bake/jobs/job.h"

namespace vornly::bake {

/// "Portraits/Fox" and the rest: each animal from head to foot, waving, on a clear background; and the fox as
/// "DesktopIcon", for the desktop entry.
void AddPortraitJobs(Jobs& jobs);

}  // namespace vornly::bake
