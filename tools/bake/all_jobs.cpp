/*
 * Gathers the jobs of every area of the bake into a single list. AllJobs starts with an empty list
 * and hands it to one function after another, then returns it.
 */
#include "bake/all_jobs.h"

#include "bake/copies.h"
#include "bake/craft/craft_jobs.h"
#include "bake/craft/player_clips.h"
#include "bake/fur/coats.h"
#include "bake/land/land.h"
#include "bake/nature/nature.h"
#include "bake/pet/clips/pet_clips.h"
#include "bake/pet/meadow.h"
#include "bake/pet/pet_sounds.h"
#include "bake/pet/portraits.h"
#include "bake/puzzle/puzzle.h"
#include "bake/runner/runner_jobs.h"
#include "bake/sculpt/sculpt_jobs.h"
#include "bake/sound/sound_jobs.h"

namespace vornly::bake {

// A new area needs its own call here, or its jobs will not be in the list.
Jobs AllJobs() {
  Jobs jobs;
  AddDataJobs(jobs);
  AddFontJobs(jobs);
  AddTuneJobs(jobs);
  AddPetSoundJobs(jobs);
  AddPuzzlePictureJobs(jobs);
  AddPuzzleSoundJobs(jobs);
  AddCraftPlayerJobs(jobs);
  // The one call that also takes its subjects, supplied by Pets().
  AddSculptJobs(jobs, Pets());
  AddPetClipJobs(jobs);
  AddPortraitJobs(jobs);
  AddCoatJobs(jobs);
  AddMeadowJobs(jobs);
  AddTreeJobs(jobs);
  AddLandJobs(jobs);
  AddSceneryJobs(jobs);
  AddEffectJobs(jobs);
  AddCraftModelJobs(jobs);
  AddCraftPictureJobs(jobs);
  AddCraftSoundJobs(jobs);
  AddRunnerPropJobs(jobs);
  AddRunnerClipJobs(jobs);
  AddRunnerSoundJobs(jobs);
  AddRunnerPictureJobs(jobs);
  return jobs;
}

}  // namespace vornly::bake
