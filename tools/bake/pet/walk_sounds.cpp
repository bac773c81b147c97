/*
 * Builds the sounds of a walk from tones, hiss, pops and voices, and registers them as one sound
 * set. Each entry starts from a base layer and adds others at offsets in seconds, so that one
 * event is heard in stages: the splash has its hiss at 0, a falling tone at 0.02 and pops at 0.12
 * and 0.2.
 */
#include "bake/pet/walk_props.h"
#include "bake/sound/cartoon.h"
#include "bake/sound/sound_jobs.h"
#include "bake/sound/vocal.h"

namespace vornly::bake {
namespace {

SoundSet WalkSounds() {
  return {
      // A soft pad on grass: a low thump under a short brush.
      {"PetStep", Mix(Tone(Wave::Sine, {150, 90}, 0.09f, {0.003f, 5}))
                      .Add(0, Hiss(Pass::Low, {1800, 600}, 0.08f, {0.004f, 4}), 0.5f)
                      .Level(0.4f)},
      {"PetSplash", Mix(Hiss(Pass::Low, {2400, 500}, 0.6f, {0.01f, 3}, 1, 4))
                        .Add(0.02f, Tone(Wave::Sine, {700, 260}, 0.2f, {0.002f, 4}), 0.4f)
                        .Add(0.12f, Pop(900), 0.35f)
                        .Add(0.2f, Pop(1200), 0.25f)
                        .Level(0.6f)},
      {"WaterUnder", Mix(Hiss(Pass::Low, {400, 300, 400}, 4, {0.3f, 0, 0.3f}, 1, 7)).Level(0.35f)},
      {"PetNewFriend", Mix()
                           .Play(0, Bell, "G5 C6 E6 G6", 0.08f, 0.25f)
                           .Add(0.35f, Say("hiii", {520, 640, 600}, 0.35f), 0.8f)},
      {"AnimalHit", Mix(Bonk(300)).Add(0.05f, Say("eeii", {700, 900, 650}, 0.25f), 0.8f).Level(0.5f)},
  };
}

}  // namespace

void AddWalkSoundJobs(Jobs& jobs) { AddSoundJob(jobs, "tools/bake/pet/walk_sounds.cpp", WalkSounds); }

}  // namespace vornly::bake
