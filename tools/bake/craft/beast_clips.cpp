/*
 * Composes the beasts' clips out of the pets' poses and motions. A clip has a name, a length, a
 * mode and a motion, and some add timed events such as "Step". Within a looping clip, the swings
 * and pulses that run throughout fit a whole number of times into its length, so that its end
 * meets its start. Changing a length therefore means changing the periods with it.
 */
#include "bake/clips/clip.h"
#include "bake/clips/pet_poses.h"
#include "bake/craft/craft_jobs.h"

// The beasts' bones are named as the pets' are, with arms for forelegs and wings. Only the root is ever moved
// from its place, so the clips also fit a beast that has a skeleton of its own.

namespace vornly::bake {
namespace {

using namespace pet;

Pose Pitch(float nose_down) { return Turn("hips", {nose_down, 0, 0}); }
Pose Forelegs(float forward) { return Both(ArmSwing(forward)); }
Pose Hindlegs(float forward) { return Both(Leg(forward)); }
Pose Lunge(float distance) { return Move("root", {0, 0, distance}); }
/// The camera is above, and should see a face.
Pose ChinUp() { return Head(-12, 0, 0); }

// Shared by Idle and Perch, which both last 6 s: periods of 2 and 1 s fit that, and the last blink
// ends at 5.82 s. Nothing but the breathing and the tail moves between 3 and 5.6 s, which leaves
// room for each clip's own business.
Motion Alive() {
  return Pulse(Squash(1.025f), 2) + Wag(14, 1) + Hold(0.6f, 2, Head(0, 24, 6)) + Blink(2.1f) +
         Settle(2.4f, 3, Ears(14), 0.2f) + Blink(5.6f) + ChinUp();
}

// The head goes down to graze at 3.2 s. With half a second to get there and half to leave, it is
// down from about 3.7 to 4.7 s, just while the mouth opens four times.
Clip Idle() {
  return {"Idle", 6, Clip::kLoop,
          Alive() + Hold(3.2f, 5.2f, Spine(16, 0, 0) + Forelegs(16) + Head(36, 0, 0), 0.5f, 0.5f) +
              During(3.7f, 4.7f, Pulse(Mouth(0.7f), 0.25f))};
}

/// Diagonal legs move together.
Clip Walk() {
  constexpr float kPeriod = 0.56f;
  // The mirrored half has the opposite signs, so the left foreleg goes back as the right one comes
  // forward. Swing then reverses the whole pose in the second half of the period.
  const Pose stride = ArmSwing(30) + Leg(-28) + Mirrored(ArmSwing(-30) + Leg(28));
  // The steps sound at 0.14 and 0.42 s, a quarter and three quarters through the swing, when the
  // legs are furthest apart. The body bobs at half the period, once for each step.
  return {"Walk",
          kPeriod,
          Clip::kLoop,
          Swing(stride + Turn("root", {0, 0, 2}), kPeriod) +
              Pulse(Lift(0.05f) + Head(4, 0, 0) + Ears(5), kPeriod / 2, 0.5f) + Wag(12, kPeriod) + ChinUp(),
          {{kPeriod / 4, "Step"}, {kPeriod * 3 / 4, "Step"}}};
}

// Forelegs move as a pair against the hind legs. The three layers share one period but differ in
// phase, so the body's pitch trails the legs without breaking the loop.
Clip Bound(const std::string& name, float period, float height) {
  return {name,
          period,
          Clip::kLoop,
          Swing(Forelegs(48) + Hindlegs(-44), period) + Pulse(Lift(height), period, 0.1f) +
              Swing(Pitch(-9) + Head(7, 0, 0) + Tail(-14) + Ears(0, -12), period, 0.2f) + ChinUp() +
              Ears(4, -14) + Mouth(0.5f),
          {{period * 0.8f, "Step"}}};
}

/// The blow lands at 0.45 s.
Clip Attack() {
  const Pose crouch =
      Lunge(-0.25f) + Squash(0.88f) + Spine(12, 0, 0) + Forelegs(20) + Ears(10, -25) + Tail(25) + Mouth(0.6f);
  const Pose pounce = Lunge(0.7f) + Lift(0.25f) + Pitch(-14) + Forelegs(60) + Hindlegs(-35) + Mouth(1.7f);
  // The keys begin and end on ChinUp instead of adding it throughout, so the head is free to dip
  // during the blow and still matches the other clips at both ends.
  return {"Attack", 0.9f, Clip::kOnce,
          Keys({{0, ChinUp()},
                {0.28f, crouch},
                {0.43f, pounce, Ease::Out},
                {0.55f, Lunge(0.6f) + Head(18, 0, 0), Ease::In},
                {0.9f, ChinUp()}})};
}

Clip Hurt() {
  return {"Hurt", 0.45f, Clip::kOnce,
          Hold(0, 0.45f, Lunge(-0.25f) + Squash(0.82f) + Head(-14, 0, 12) + Ears(28) + Mouth(1), 0.08f) +
              EyesShut(0, 0.4f) + ChinUp()};
}

/// It keels over, and shrinks away by 1.5 s.
Clip Death() {
  const Pose lying = Turn("root", {0, 0, 82}) + Move("root", {0.8f, 0.35f, 0}) + Forelegs(25) +
                     Hindlegs(-25) + Ears(20) + Mouth(0.6f);
  // EyesShut runs to 9 s, far past the clip's end, so that the eyes don't open again. The two arcs
  // are the fall and a small bounce at 0.55 s. The root shrinks to 0.02 and not to 0, whose
  // logarithm isn't finite.
  return {"Death", 1.5f, Clip::kOnce,
          Keys({{0, {}}, {0.15f, Squash(1.12f) + Head(-25, 0, 0), Ease::Out}, {0.55f, lying, Ease::In}}) +
              Arc(0.1f, 0.55f, Lift(0.4f)) + Arc(0.55f, 0.75f, Lift(0.12f)) + EyesShut(0.1f, 9) +
              Keys({{1.15f, {}}, {1.5f, Scale("root", 0.02f), Ease::In}})};
}

Clip Dig() {
  return {"Dig", 1.1f, Clip::kOnce,
          Hold(0, 1.1f, Spine(22, 0, 0) + Forelegs(25) + Head(20, 0, 0) + Tail(25), 0.15f, 0.15f) +
              During(0, 1.1f, Swing(ArmSwing(42) + Mirrored(ArmSwing(-42)), 0.2f) + Wag(25, 0.25f))};
}

Clip Joy() {
  // Hindlegs(-42) turns the legs by +42 about x, which cancels the hips' -42 and keeps them
  // upright while the body rears. Perch's peck does the same with 32.
  const Pose begging = Pitch(-42) + Hindlegs(-42) + Forelegs(25) + Head(24, 0, 10) + Mouth(1);
  return {"Joy",
          1.8f,
          Clip::kOnce,
          Hold(0, 1.8f, begging) + During(0, 1.8f, Wag(35, 0.22f) + Pulse(Lift(0.2f) + Ears(-15), 0.45f)) +
              EyesShut(0.5f, 1.2f),
          {{0.1f, "Joy"}}};
}

Pose FoldedWings() {
  return Both(Turn("arm_r", {0, 0, -62}) + Turn("arm_r", {55, 0, 0}) + Scale("arm_r", 0.75f));
}

Clip Perch() {
  const Pose peck = Pitch(32) + Hindlegs(32) + Head(38, 0, 0);
  // The two pecks and the hop fall in Alive's quiet stretch. The beak opens at 1 s, together with
  // the "Song" event.
  return {"Perch",
          6,
          Clip::kLoop,
          Alive() + Arc(3.2f, 3.5f, peck) + Arc(3.55f, 3.85f, peck) + Arc(4.6f, 4.9f, Lift(0.4f)) +
              Arc(1, 1.3f, Mouth(1.2f)) + FoldedWings(),
          {{1, "Song"}}};
}

Clip Fly() {
  // Wings and body share one swing, so the body sinks as the wings rise.
  return {
      "Fly", 0.26f, Clip::kLoop,
      Swing(Both(Arm(50)) + Lift(-0.1f), 0.26f) + Pitch(22) + Head(-28, 0, 0) + Hindlegs(-55) + Tail(-25)};
}

}  // namespace

std::vector<Clip> BeastClips() {
  return {Idle(),
          Walk(),
          Bound("Run", 0.4f, 0.22f),
          Bound("Hop", 0.42f, 0.6f),
          Attack(),
          Hurt(),
          Death(),
          Dig(),
          Joy(),
          Perch(),
          Fly()};
}

}  // namespace vornly::bake
