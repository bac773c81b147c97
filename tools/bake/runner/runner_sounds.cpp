/*
 * Describes the runner's sound effects as code: RunnerSounds pairs each sound's name with a mix of
 * generated layers, and AddRunnerSoundJobs hands that function over to the sound jobs. Chime and
 * Bed make layers that one recipe uses twice at different pitches.
 */
#include "bake/runner/runner_jobs.h"
#include "bake/sound/cartoon.h"
#include "bake/sound/sound_jobs.h"

namespace vornly::bake {
namespace {

Signal Chime(float hertz) { return Strike(hertz, 0.35f, {{1, 1, 6}, {2.4f, 0.35f, 9}, {5.4f, 0.12f, 12}}); }

/// Steady noise whose ends fade into each other when it is looped at `seconds`.
Signal Bed(Pass pass, float hertz, float seconds) {
  // The extra 0.1 seconds is the overlap: a bed for a 1.2 second loop is 1.3 seconds long, so its
  // tail fades out under the next round's start. The mix must therefore loop at the same
  // `seconds`.
  return Hiss(pass, hertz, seconds + 0.1f, {0.1f, 0, 0.1f});
}

// Loop lengths must agree with what they repeat: RunnerCount has four notes 0.06 apart, hence
// 0.24, and RunnerJet loops at the 1.2 given to both of its beds.
SoundSet RunnerSounds() {
  return {
      {"RunnerCoin", Mix(Chime(1568)).Add(0.06f, Chime(2093), 0.8f).Level(0.3f)},
      {"RunnerJump", Mix(Boing(330)).Add(0, Whoosh(0.25f, 500, 1400), 0.3f).Level(0.35f)},
      {"RunnerRoll",
       Mix(Whoosh(0.4f, 1600, 400)).Add(0.05f, Hiss(Pass::Low, {500, 200}, 0.3f), 0.4f).Level(0.3f)},
      {"RunnerSwipe", Mix(Whoosh(0.18f, 900, 2200)).Level(0.25f)},
      {"RunnerPickUp", Mix().Play(0, Bell, "C6 E6 G6 C7", 0.05f, 0.6f).Level(0.35f)},
      {"RunnerPot", Mix(Hiss(Pass::Band, 2400, 0.2f, {0.001f, 6}, 1.5f, 4))
                        .Add(0, Bonk(420), 0.6f)
                        .Add(0.04f, Hiss(Pass::Band, 3600, 0.15f, {0.001f, 7}, 1.5f, 9), 0.6f)
                        .Level(0.4f)},
      {"RunnerHit", Mix(Bonk(140)).Add(0, Hiss(Pass::Low, {900, 120}, 0.35f, {0.002f, 5}), 1).Level(0.5f)},
      {"RunnerDizzy", Mix().Play(0, Flute, "G5 E5 G5 E5 G5 E5", 0.09f, 0.5f).Level(0.3f)},
      {"RunnerPad", Mix(Boing(220)).Add(0.02f, Boing(440), 0.5f).Level(0.4f)},
      {"RunnerThrow", Mix(Whoosh(0.3f, 2400, 700)).Add(0, Pop(600), 0.4f).Level(0.3f)},
      {"RunnerGameOver", Mix().Play(0, Horn, "G4 E4 C4 - - -", 0.18f).Level(0.4f)},
      {"RunnerCount", Mix().Play(0, Marimba, "C6 E6 C6 E6", 0.06f).Loop(0.24f).Level(0.2f)},
      {"RunnerJet",
       Mix(Bed(Pass::Low, 420, 1.2f)).Add(0, Bed(Pass::Band, 1500, 1.2f), 0.3f).Loop(1.2f).Level(0.3f)},
  };
}

}  // namespace

void AddRunnerSoundJobs(Jobs& jobs) {
  AddSoundJob(jobs, "tools/bake/runner/runner_sounds.cpp", RunnerSounds);
}

}  // namespace vornly::bake
