/*
 * Builds the sounds of the sky by layering plain tones and filtered hiss, and registers them as
 * one sound set. Layers start at their own offsets in a mix, whose level is set last, once they
 * are all in.
 */
#include "bake/pet/walk_props.h"
#include "bake/sound/cartoon.h"
#include "bake/sound/sound_jobs.h"

namespace vornly::bake {
namespace {

constexpr float kLoop = 4;  // seconds; each loop fades in and out at its ends
constexpr Envelope kHeld{0.3f, 0, 0.3f};

Mix Birds() {
  // A 1 Hz tone is too low to hear, but it spans the whole loop, while the last call ends at 3.22
  // seconds.
  Mix mix(Tone(Wave::Sine, {1, 1}, kLoop, kHeld));
  const float calls[][2] = {{0.3f, 2600},  {0.45f, 3100}, {1.6f, 3400},
                            {1.75f, 2900}, {1.9f, 3600},  {3.1f, 2400}};
  for (const auto& [time, hertz] : calls)
    mix.Add(time, Tone(Wave::Sine, {hertz, hertz * 1.25f, hertz * 0.9f}, 0.12f, {0.01f, 3}), 0.5f);
  return mix.Level(0.25f);
}

Mix Crickets() {
  Mix mix(Tone(Wave::Sine, {1, 1}, kLoop, kHeld));
  // Chirps start at 0.2, 0.75 and so on up to 3.5; the last one's third pulse ends at 3.62, inside
  // the loop.
  for (float chirp = 0.2f; chirp < kLoop - 0.4f; chirp += 0.55f) {
    for (int pulse = 0; pulse < 3; ++pulse)
      mix.Add(chirp + pulse * 0.045f, Tone(Wave::Triangle, {4300, 4200}, 0.03f, {0.003f, 2}), 0.5f);
  }
  return mix.Level(0.18f);
}

SoundSet SkySounds() {
  return {
      {"SkyBirds", Birds()},
      {"SkyCrickets", Crickets()},
      {"SkyRain", Mix(Hiss(Pass::High, {4500, 5200, 4500}, kLoop, kHeld, 1, 3))
                      .Add(0, Hiss(Pass::Low, {900, 700, 900}, kLoop, kHeld, 1, 5), 0.5f)
                      .Level(0.3f)},
      {"SkyWind", Mix(Hiss(Pass::Low, {450, 900, 380}, kLoop, Swell(kLoop), 1, 6)).Level(0.35f)},
      {"SkyThunder", Mix(Hiss(Pass::Low, {320, 70}, 2.6f, {0.02f, 2.5f}, 1, 8))
                         .Add(0, Tone(Wave::Sine, {70, 38}, 2, {0.05f, 3}), 0.7f)
                         .Level(0.7f)},
  };
}

}  // namespace

void AddSkySoundJobs(Jobs& jobs) { AddSoundJob(jobs, "tools/bake/pet/sky_sounds.cpp", SkySounds); }

}  // namespace vornly::bake
