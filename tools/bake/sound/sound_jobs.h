#pragma once

#include "bake/jobs/job.h"
#include "bake/sound/mix.h"

namespace vornly::bake {

/// Sounds by their names in the "Sounds" folder.
using SoundSet = std::vector<std::pair<std::string, Mix>>;

/// One job for a set of sounds, whose recipes lie in the file `source`, given from the project's root.
void AddSoundJob(Jobs& jobs, const std::string& source, SoundSet (*recipes)());

/// Each score in data/tunes becomes "Music/<its name>".
void AddTuneJobs(Jobs& jobs);

}  // namespace vornly::bake
