/*
 * Makes the pet's clips for waiting, greeting, listening and talking by adding up layers of
 * motion. Poses say where parts go, helpers such as Hold, Swing and Blink spread them over time,
 * and the plus sign lays the results over each other. In a looping clip, a swing that runs
 * throughout needs a period that divides the clip's length, or the pet would jump at the seam.
 */
#include "bake/clips/pet_poses.h"
#include "bake/pet/clips/pet_clips.h"

namespace vornly::bake {
namespace {

using namespace pet;

Clip Idle() {
  // The periods 2.4, 1.6 and 4.8 go into the 9.6 seconds 4, 6 and 2 times, so each layer is back
  // at its start when the clip loops.
  const Motion waiting = Breathe(2.4f) + Wag(9, 1.6f) + Both(Arm(-9, 6)) + Swing(Sway(1.8f), 4.8f) +
                         Swing(Head(0, 0, -3), 4.8f, -0.08f);
  const Motion glances = Hold(1.9f, 3.4f, Head(-5, 24, -4) + Spine(0, 6, 0) + Ears(-5), 0.4f, 0.45f) +
                         Hold(5.2f, 6.6f, Head(3, -20, 7) + Spine(0, -5, 0), 0.4f, 0.45f);
  const Motion blinks = Blink(0.9f) + Blink(3.05f) + Blink(5.15f) + Blink(7) + Blink(7.28f);
  const Motion twitches = Settle(1.6f, 2.2f, Turn("ear_r", {0, 0, -16}), 0.2f) +
                          Settle(4.9f, 5.5f, Turn("ear_l", {0, 0, 16}), 0.2f);
  const Motion glad = During(
      7.7f, 9.3f,
      Wag(14, 0.4f) + Pulse(Squash(0.965f) + Both(Arm(7)) + Ears(5), 0.4f) + Mouth(0.35f) + Head(-3, 0, -6),
      0.3f);
  return {"Idle", 9.6f, Clip::kLoop, waiting + glances + blinks + twitches + glad};
}

Clip Greet() {
  return {"Greet", 2.6f, Clip::kOnce,
          Leap(0.24f, 0.6f, 0.28f) + Arc(0.2f, 0.7f, Both(Arm(40))) + Waving(0.6f, 2.5f) +
              Hold(0.2f, 2.3f, Mouth(0.75f) + Ears(-5)) + During(0, 2.6f, Wag(20, 0.4f), 0.3f) +
              Blink(0.58f) + Blink(1.75f)};
}

Clip Listen() {
  // The lean, paw and ears are plain poses without times, so they hold for the whole loop and need
  // no blending at the seam.
  const Pose lean = Spine(6, -8, -5) + Head(-5, -12, -7) + Sway(-2) + Eyes(1.07f);
  const Pose paw =
      Arm(88, 12) + Reach(1.5f) + Move("arm_r", {0.14f, 0.05f, 0.16f}) + Turn("hand_r", {0, 0, 35});
  const Pose ears = Scale("ear_r", 1.22f) + Turn("ear_r", {8, 12, -8}) + Turn("ear_l", {0, 0, 10});
  return {"Listen", 2.4f, Clip::kLoop,
          Breathe(2.4f) + lean + paw + ears + Mirrored(Arm(-16, -15)) + Pulse(Head(4, 0, -1), 1.2f) +
              Wag(6, 1.2f) + Settle(0.5f, 1.1f, Turn("ear_r", {0, 0, -9}), 0.2f) + Blink(1.6f)};
}

Clip Talk() {
  constexpr float kSyllable = 0.2f;
  std::vector<Key> jaw{{0, Mouth(0.1f)}};
  for (float open :
       {0.9f, 0.6f, 1.f, 0.5f, 0.8f, 1.f, 0.45f, 0.85f, 1.f, 0.6f, 0.9f, 0.5f, 1.f, 0.7f, 0.95f, 0.55f}) {
    // Read before the pushes, because both keys count from the end of the last syllable. The first
    // syllable peaks at 0.09 and closes at 0.2.
    const float start = jaw.back().time;
    // The head's nod and stretch scale with the mouth, so a wide syllable moves it more.
    jaw.push_back({start + kSyllable * 0.45f,
                   Mouth(open) + (Head(-3, 0, 0) + Stretch("head", 1.025f) + Ears(-3)) * open});
    jaw.push_back({start + kSyllable, Mouth(0.1f)});
  }
  const Pose explain =
      Arm(32, 42) + Reach(1.12f) + Turn("hand_r", {0, 0, 25}) + Spine(0, -7, 2) + Head(0, 9, -7);
  // Each gesture starts shortly before the last one ends, so the arms flow on without a rest. The
  // final one is over at 3.15, ahead of the seam.
  const Motion gestures = Hold(0.05f, 1.15f, explain) + Hold(1, 2.1f, Mirrored(explain)) +
                          Hold(2.05f, 3.15f, Both(Arm(40, 18)) + Squash(1.03f) + Eyes(1.08f));
  // The length must match the jaw: 16 syllables of 0.2 make 3.2, ending on the nearly closed mouth
  // that it starts with.
  return {"Talk", 3.2f, Clip::kLoop,
          Keys(jaw) + gestures + Swing(Both(Arm(5)) + Squash(1.012f), 0.4f) + Swing(Sway(2.5f), 1.6f) +
              Wag(14, 0.8f) + Blink(0.95f) + Blink(2.9f)};
}

}  // namespace

std::vector<Clip> TalkClips() { return {Idle(), Greet(), Listen(), Talk()}; }

}  // namespace vornly::bake
