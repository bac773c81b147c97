/*
 * Registers two clip jobs for the pet's base, joining the talk and touch clips into one list and
 * keeping the walk clips apart.
 */
#include "bake/pet/clips/pet_clips.h"

#include "bake/sculpt/sculpt_jobs.h"

namespace vornly::bake {

void AddPetClipJobs(Jobs& jobs) {
  constexpr const char* kSource = "tools/bake/pet/clips";
  AddClipJob(jobs, "Clips/Pet", Pets().base, kSource, [] {
    std::vector<Clip> clips = TalkClips();
    std::ranges::move(TouchClips(), std::back_inserter(clips));
    return clips;
  });
  AddClipJob(jobs, "Clips/Walk", Pets().base, kSource, WalkClips);
}

}  // namespace vornly::bake
