/*
 * Synthesizes the crafting game's sounds from short noises, tones and sung syllables. Small
 * functions make one signal each. Mixes then place those signals in time with a gain, and two
 * tables give the results their names. Randomness comes from fixed seeds, so the same code chooses
 * the same timings, pitches and gains at each bake. A single sound job receives the joined tables.
 */
#include "bake/craft/craft_jobs.h"
#include "bake/sound/cartoon.h"
#include "bake/sound/sound_jobs.h"
#include "bake/sound/vocal.h"
#include "engine/core/random.h"

namespace vornly::bake {
namespace {

// Knock and Clink are both strikes and differ in length and overtones: a knock is over in 0.16 s,
// while a clink has 0.3 s to ring.
Signal Knock(float hertz) { return Strike(hertz, 0.16f, {{1, 1, 7}, {2.3f, 0.5f, 10}, {3.9f, 0.25f, 14}}); }
Signal Clink(float hertz) { return Strike(hertz, 0.3f, {{1, 1, 7}, {2.76f, 0.4f, 10}, {4.2f, 0.15f, 14}}); }
Signal Thud(float seconds) { return Hiss(Pass::Low, {700, 150}, seconds); }

/// One noise `count` times over `seconds`, each at a pitch and a loudness of its own.
Mix Scattered(Signal (*noise)(float), float hertz, int count, float seconds) {
  // The count is also the seed, so two sounds with equal counts share the same relative timing and
  // gains. Drawing the numbers in another order would change every scattered sound.
  Random random(count);
  Mix mix;
  for (int i = 0; i < count; ++i) {
    // Each noise has a slot of its own and starts within the first 0.8 of it. Three over 0.2 s
    // have slots of 0.067 s, so they stay in order. The last one starts before `seconds`, but may
    // ring past it.
    const float time = seconds * (i + random.Range(0.f, 0.8f)) / count;
    const Signal one = noise(hertz * random.Range(0.7f, 1.4f));
    mix.Add(time, one, random.Range(0.3f, 1.f));
  }
  return mix;
}

Signal Crunch(float hertz) { return Hiss(Pass::Band, hertz, 0.08f, {0.004f, 4}, 1.5f, RoundToInt(hertz)); }
Signal Crackle(float hertz) {
  return Hiss(Pass::Band, hertz, 0.02f, {0.001f, 5, 0.004f}, 2, RoundToInt(hertz));
}

/// Steady noise whose ends fade into each other when it is looped at `seconds`.
Signal Bed(Pass pass, float hertz, float seconds) {
  // For 4 s this makes 4.1 s of noise: the last 0.1 s fades out while the first 0.1 s fades in,
  // and the two overlap in the loop. The mix must be looped at the same `seconds`.
  return Hiss(pass, hertz, seconds + 0.1f, {0.1f, 0, 0.1f});
}

Mix Timber() {
  // The knocks are the trunk cracking, and the whoosh from 0.3 s is its fall. Bonk and Thud share
  // the time 0.8 s, as they make up a single landing.
  return Scattered(Knock, 260, 7, 0.5f)
      .Add(0.3f, Whoosh(0.55f, 1800, 700), 0.6f)
      .Add(0.8f, Bonk(130), 1.6f)
      .Add(0.8f, Thud(0.45f), 1.2f);
}

/// A few crickets, each trilling at its own pitch and pace from its own side, for a loop of `seconds`.
Mix Crickets(float seconds) {
  struct Cricket {
    float hertz, every, pan;
    int pulses;
  };
  Random random(11);
  Mix mix;
  for (const Cricket cricket :
       {Cricket{4400, 0.8f, -0.6f, 3}, {4900, 1.15f, 0.5f, 4}, {3900, 1.6f, 0.1f, 2}}) {
    const Signal chirp = Tone(Wave::Sine, cricket.hertz, 0.02f, {0.004f, 0, 0.012f});
    // Drawn once for each cricket, so that it keeps its loudness from trill to trill.
    const float gain = random.Range(0.5f, 1.f);
    // Starting at a random point within its own interval keeps the crickets from chirping
    // together. The longest trill has four pulses and lasts about 0.15 s, so stopping 0.2 s short
    // of the end keeps it whole inside the loop.
    for (float time = random.Range(0.f, cricket.every); time < seconds - 0.2f;
         time += cricket.every * random.Range(0.85f, 1.15f)) {
      for (int pulse = 0; pulse < cricket.pulses; ++pulse)
        mix.Add(time + pulse * 0.04f, chirp, gain, cricket.pan);
    }
  }
  return mix.Loop(seconds);
}

/// Water that drips into a pool far off, ringing in the rock.
Signal Drip(float hertz) { return Tone(Wave::Sine, {hertz, hertz * 2.2f}, 0.06f, {0.002f, 5}); }

// The gaps in use are longer than the cries, such as 0.12 s for one of 0.09 s, so the two calls
// stay apart.
Mix Twice(const Signal& cry, float gap) { return Mix(cry).Add(gap, cry, 0.85f); }

// Level comes last in the chains that have it, so it acts on the finished mix. For the loops, the
// length given to Scattered, Bed and Loop must agree: 4 s for the fire and the bubbles, 5 for the
// rain, 7 for the drips. The drips get their reverb before Loop, so that its tail belongs to what
// is looped.
SoundSet Doings() {
  return {
      {"CraftTake", Mix(Pop(520)).Add(0.06f, Pop(820), 0.7f).Level(0.45f)},
      {"CraftChop", Mix(Knock(310)).Add(0, Crunch(1800), 0.6f)},
      {"CraftTimber", Timber()},
      {"CraftMine", Mix(Clink(1250)).Add(0, Knock(240), 0.8f).Level(0.5f)},
      {"CraftCrumble", Scattered(Knock, 520, 8, 0.4f).Add(0, Thud(0.45f), 1.5f)},
      {"CraftRustle", Scattered(Crunch, 3200, 6, 0.25f).Level(0.35f)},
      {"CraftDig", Scattered(Crunch, 900, 3, 0.2f).Add(0, Thud(0.25f)).Add(0.25f, Pop(400), 0.7f)},
      {"CraftMake", Mix(Knock(520)).Add(0.16f, Knock(580)).Add(0.32f, Knock(700)).Level(0.45f)},
      {"CraftBuild", Mix(Bonk(190)).Add(0, Thud(0.2f), 0.6f).Play(0.1f, Marimba, "C5 E5 G5 C6", 0.07f, 0.6f)},
      {"CraftLearn", Mix().Play(0, Bell, "G5 B5 D6 G6 B6", 0.08f).Level(0.45f)},
      {"CraftKindle", Mix(Whoosh(0.5f, 250, 900)).Add(0.2f, Crackle(2400), 0.5f).Level(0.45f)},
      {"CraftSip", Mix(Pop(300))
                       .Add(0.16f, Pop(340), 0.9f)
                       .Add(0.32f, Pop(280), 0.8f)
                       .Add(0, Hiss(Pass::Band, 1400, 0.12f), 0.4f)
                       .Add(0.5f, Say("ah", {420, 380}, 0.22f), 0.5f)
                       .Level(0.45f)},
      {"CraftSizzle", Scattered(Crackle, 2600, 40, 1.6f)
                          .Add(0, Hiss(Pass::Band, {3200, 3800, 3000}, 1.7f, Swell(1.7f)), 0.35f)
                          .Level(0.3f)},
      {"CraftSnap", Mix(Knock(820)).Add(0.012f, Knock(1150), 0.8f).Add(0, Crunch(2600), 0.5f).Level(0.5f)},
      {"CraftReady", Mix(Clink(1568)).Add(0.14f, Clink(2093)).Level(0.4f)},
      {"CraftShoot", Mix(Pluck(196, 0.12f)).Add(0.02f, Whoosh(0.22f, 2400, 1200), 0.5f).Level(0.45f)},
      {"CraftHit", Mix(Bonk(380)).Add(0, Crunch(1200), 0.5f)},
      {"CraftPoof", Mix(Whoosh(0.3f, 1400, 400)).Play(0.05f, Bell, "E6 C6", 0.08f, 0.3f).Level(0.45f)},
      {"CraftPour", Scattered(Pop, 900, 14, 0.8f).Add(0, Whoosh(0.9f, 3000, 3600), 0.5f).Level(0.35f)},
      {"CraftSplash",
       Scattered(Pop, 620, 6, 0.4f).Add(0, Hiss(Pass::Band, {900, 2600, 1500}, 0.45f), 2).Level(0.5f)},
      {"CraftEat",
       Scattered(Crunch, 1500, 3, 0.45f).Add(0.45f, Say("mmm", {380, 460, 400}, 0.3f), 0.6f).Level(0.5f)},
      {"CraftSwing", Mix(Whoosh(0.2f, 600, 1500)).Level(0.3f)},
      {"CraftStep", Mix(Crunch(800)).Add(0, Thud(0.07f), 0.7f).Level(0.14f)},
      {"CraftHurt", Mix(Bonk(420)).Add(0.04f, Say("aau", {560, 620, 420}, 0.26f))},
      {"CraftDeath",
       Mix(Say("ooouu", {520, 440, 300}, 0.7f)).Play(0.5f, Flute, "G4 F#4 F4 E4 - -", 0.22f, 0.6f)},
      {"CraftFire", Scattered(Crackle, 2200, 26, 4).Add(0, Bed(Pass::Low, 350, 4), 0.5f).Loop(4).Level(0.3f)},
      {"CraftCrickets", Crickets(6).Level(0.12f)},
      {"CraftDrips",
       Scattered(Drip, 1000, 7, 7).Through(Effects::Reverb(1.6f, 0.45f), 1.5f).Loop(7).Level(0.14f)},
      {"CraftBubbles", Scattered(Pop, 480, 28, 4).Add(0, Bed(Pass::Low, 300, 4), 0.2f).Loop(4).Level(0.22f)},
      {"CraftRain",
       Scattered(Crackle, 3500, 90, 5).Add(0, Bed(Pass::Band, 2600, 5), 1.6f).Loop(5).Level(0.25f)},
  };
}

SoundSet Cries() {
  // Boar and wolf share this throat, and differ in syllable, pitch and length.
  constexpr Throat kGruff{.size = 1.15f, .roughness = 0.7f};
  // The bird is a bare tone and not a voice. It slides from 2400 up to 3400 and back to 2700 Hz.
  const Signal chirp = Tone(Wave::Sine, {2400, 3400, 2700}, 0.09f, {0.01f, 1});
  return {
      {"CraftRabbit", Twice(Say("ii", {900, 1150}, 0.09f, {.size = 0.55f}), 0.12f).Level(0.4f)},
      {"CraftDeer", Mix(Say("meee", {520, 600, 480}, 0.4f, {.wobble = {14, 0.05f}})).Level(0.45f)},
      {"CraftBoar", Twice(Say("oi", {130, 190}, 0.17f, kGruff), 0.22f)},
      {"CraftWolf", Mix(Say("rrraau", {120, 150, 210, 130}, 0.5f, kGruff))},
      {"CraftYelp", Mix(Say("iau", {700, 860, 520}, 0.2f)).Level(0.45f)},
      {"CraftBark", Twice(Say("wau", {300, 420, 260}, 0.15f, {.roughness = 0.4f}), 0.22f)},
      {"CraftHorse", Mix(Say("iiiihee", {620, 900, 700, 420}, 0.8f, {.wobble = {11, 0.09f}})).Level(0.45f)},
      {"CraftHoof", Mix(Knock(560)).Add(0.08f, Knock(440), 0.8f).Level(0.22f)},
      {"CraftBird", Twice(chirp, 0.13f).Level(0.25f)},
  };
}

SoundSet CraftSounds() {
  SoundSet sounds = Doings();
  // The temporary table lives until this statement ends, so its sounds can be moved out instead of
  // copied. Names must differ between the two tables.
  std::ranges::move(Cries(), std::back_inserter(sounds));
  return sounds;
}

}  // namespace

void AddCraftSoundJobs(Jobs& jobs) { AddSoundJob(jobs, "tools/bake/craft/craft_sounds.cpp", CraftSounds); }

}  // namespace vornly::bake
