/*
 * Makes the puzzle's sounds and its fireworks from synthesized tones, noise and short tunes, and
 * hands them over as one named set.
 */
#include "bake/puzzle/puzzle.h"
#include "bake/sound/cartoon.h"
#include "bake/sound/sound_jobs.h"

namespace vornly::bake {
namespace {

// One pitch sets the whole bang: 170 pairs a tone of 170 and 85 with noise filtered at 3060 and
// 510, so a lower number gives a deeper boom.
Mix Bang(float hertz) {
  return Mix(Tone(Wave::Sine, {hertz, hertz / 2}, 0.3f, {0.002f, 5}))
      .Add(0, Hiss(Pass::Low, {hertz * 18, hertz * 3}, 0.5f, {0.002f, 6}), 0.8f)
      .Through(Effects::Reverb(1, 0.25f), 0.4f);
}

Mix Crackle() {
  Mix mix;
  for (int seed = 0; float time : {0.f, 0.03f, 0.08f, 0.1f, 0.16f, 0.23f}) {
    // Each pop has its own seed, so no two sound alike, and later ones are quieter: 1 at the
    // start, 0.54 at 0.23.
    mix.Add(time, Hiss(Pass::Band, 3800, 0.025f, {0.001f, 6}, 1.5f, ++seed), 1 - 2 * time);
  }
  return mix.Level(0.3f);
}

SoundSet PuzzleSounds() {
  // In "PuzzleSolved" the bells enter at 0.66, after six horn steps of 0.11, right on the closing
  // chord.
  return {
      {"PuzzleSlide", Mix(Woodblock(0, 0)).Add(0, Bonk(330), 0.7f).Level(0.35f)},
      {"PuzzleSolved", Mix()
                           .Play(0, Horn, "G4 C5 E5 G5 - E5 G5+C5+E5 - - - -", 0.11f, 0.6f)
                           .Play(0.66f, Bell, "C6 E6 G6 C7", 0.07f, 0.5f)},
      {"PuzzleTimeUp", Mix().Play(0, Horn, "G4 F#4 F4 E4 - -", 0.24f).Level(0.45f)},
      {"FireworkShoot", Mix(Whoosh(0.6f, 900, 2600))
                            .Add(0, Tone(Wave::Sine, {900, 2100}, 0.6f, Swell(0.6f)), 0.25f)
                            .Level(0.3f)},
      {"FireworkBang", Bang(170)},
      {"FireworkBoom", Bang(110)},
      {"FireworkCrackle", Crackle()},
  };
}

}  // namespace

void AddPuzzleSoundJobs(Jobs& jobs) {
  AddSoundJob(jobs, "tools/bake/puzzle/puzzle_sounds.cpp", PuzzleSounds);
}

}  // namespace vornly::bake
