#pragma once

#include "bake/clips/motion.h"
#include "bake/jobs/job.h"
#include "bake/sculpt/skeleton.h"

namespace vornly::bake {

struct Clip {
  enum Playback { kOnce, kLoop };

  std::string name;
  float duration = 1;
  Playback playback = kOnce;
  Motion motion;  // in a loop, every period must divide the duration
  std::vector<ClipData::Marker> markers;

  /// Throws when it moves a bone that the skeleton lacks, or is a loop that does not end as it starts.
  ClipData Sample(const Skeleton& skeleton) const;
};

/// A job that makes the model `name`: the skeleton of the sculpt file `skeleton_file`, and clips for it.
/// `source` is the file or folder that holds their recipes.
void AddClipJob(Jobs& jobs, const std::string& name, const std::string& skeleton_file,
                const std::string& source, std::function<std::vector<Clip>()> clips);

}  // namespace vornly::bake
