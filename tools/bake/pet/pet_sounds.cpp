/*
 * Mixes the pet's voice and the sounds of its reactions, and registers them as one named set. A
 * mix collects sounds at start times in seconds, some with a gain as the last argument. The voice
 * is a spelled-out cry, a row of pitches in hertz that it glides through, and a length.
 */
#include "bake/pet/pet_sounds.h"

#include "bake/sound/cartoon.h"
#include "bake/sound/sound_jobs.h"
#include "bake/sound/vocal.h"

namespace vornly::bake {
namespace {

Mix Greeting() {
  return Mix()
      .Play(0, Bell, "C6 E6 G6", 0.07f, 0.2f)
      .Add(0.3f, Say("heelooouu", {400, 410, 560, 520, 430, 440}, 0.8f));
}

Mix Giggle() {
  Mix mix;
  float time = 0.05f;
  for (float hertz : {560, 620, 590, 550, 520, 580, 540, 490}) {
    // The calls are 0.13 long and 0.145 apart, so a short gap keeps them separate. The first five
    // start before 0.7 and say "hii", and the last three say "haa".
    mix.Add(time, Say(time < 0.7f ? "hii" : "haa", {hertz, hertz * 1.06f, hertz * 0.88f}, 0.13f));
    time += 0.145f;
  }
  return mix;
}

Mix Hopping(std::string_view cry, float hertz) {
  Mix mix(Say(cry, {hertz, hertz * 1.3f, hertz * 0.9f}, 0.36f));
  for (int hop = 0; hop < 3; ++hop) {
    // The hops come at 0.45, 0.75 and 1.05, each a little lower as it tires: a cry at 470 gives
    // 517, 489 and 461.
    const float time = 0.45f + 0.3f * hop, pitch = hertz * (1.1f - 0.06f * hop);
    // Only the first two letters are repeated, "au" or "oo", and a shorter cry would be used
    // whole.
    mix.Add(time, Say(cry.substr(0, 2), {pitch, pitch * 0.85f}, 0.15f), 0.7f)
        .Add(time + 0.1f, Bonk(260), 0.35f);
  }
  return mix;
}

// Over before the pet lands, or the thud would not be played.
Mix SeeingStars() {
  // The voice starts at 0.1 and lasts 1.2, so it ends at 1.3, while HeadFall lands at 1.5.
  // Lengthening either the cry or its delay uses up that margin.
  return Mix()
      .Play(0, Bell, "E7 C7 G6 D6", 0.08f, 0.3f)
      .Add(0.1f, Say("woaaoaaouu", {480, 520, 400, 440, 330, 260}, 1.2f, {.wobble = {5, 0.06f}}));
}

SoundSet PetSounds() {
  return {
      {"Click", Mix(Pop(620)).Add(0.03f, Strike(1568, 0.09f, {{1, 1, 6}}), 0.25f).Level(0.35f)},
      {"PetGreet", Greeting()},
      {"PetHead", Mix(Bonk(620)).Add(0.1f, Say("aaou", {520, 600, 400}, 0.34f), 0.9f)},
      {"PetBelly", Giggle()},
      {"PetLeftFoot", Hopping("aauu", 470)},
      {"PetRightFoot", Hopping("ooii", 540)},
      {"PetLeg", Mix(Pop(500))
                     .Add(0.08f, Say("heei", {440, 540, 460}, 0.3f))
                     .Add(0.55f, Say("mmm", {360, 370, 520}, 0.3f), 0.6f)},
      {"PetSpinLeft", Mix(Whoosh(0.5f, 500, 900)).Add(0.1f, Say("wooaaa", {380, 560, 480, 340}, 0.85f))},
      {"PetSpinRight", Mix(Whoosh(0.5f, 1000, 600)).Add(0.1f, Say("wiiiii", {420, 640, 720, 560}, 0.85f))},
      {"PetFlip",
       Mix().Add(0.1f, Boing(190), 0.7f).Add(0.25f, Say("yaahuuuu", {430, 470, 700, 690, 540}, 0.75f))},
      {"PetKnock", Mix(Bonk(820)).Add(0, Woodblock(0, 0), 0.6f).Level(0.45f)},
      {"PetThud", Mix(Bonk(170))
                      .Add(0, Hiss(Pass::Low, {900, 200}, 0.25f), 0.5f)
                      .Add(0.06f, Say("uuh", {340, 250}, 0.25f), 0.7f)
                      .Play(0.35f, Bell, "E7 C7 G6 C7 D7 B6 G6 D6", 0.13f, 0.25f)},
      {"PetStars", SeeingStars()},
  };
}

}  // namespace

void AddPetSoundJobs(Jobs& jobs) { AddSoundJob(jobs, "tools/bake/pet/pet_sounds.cpp", PetSounds); }

}  // namespace vornly::bake
