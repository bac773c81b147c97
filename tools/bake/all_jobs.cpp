#include "bake/all_jobs.h"

#include "bake/copies.h"
#include "bake/pet/pet_sounds.h"
#include "bake/sound/sound_jobs.h"

namespace vornly::bake {

Jobs AllJobs() {
  Jobs jobs;
  AddDataJobs(jobs);
  AddFontJobs(jobs);
  AddTuneJobs(jobs);
  AddPetSoundJobs(jobs);
  return jobs;
}

}  // namespace vornly::bake
