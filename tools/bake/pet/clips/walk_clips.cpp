/*
 * Makes the clips for moving about: walking, running, jumping, falling, landing and a wave. Walk
 * and Run come from one gait with different numbers, stepping on the spot with an event at each
 * footfall. Jump, Fall and Land share one airborne pose, so that they can follow each other
 * without a visible jump.
 */
#include "bake/clips/pet_poses.h"
#include "bake/pet/clips/pet_clips.h"

namespace vornly::bake {
namespace {

using namespace pet;

/// Two steps on the spot: the right foot lands a quarter of the way through, and the left at three quarters.
Clip Gait(const std::string& name, float period, float stride, float bounce, const Pose& carriage) {
  // The right arm swings against the right leg, as its stride is negated. The leg is also raised
  // in proportion to the stride, by about 0.075 for the walk's 34.
  const Motion right = Swing(Leg(stride) + ArmSwing(-stride * 1.1f) + Toes(stride * 0.3f), period) +
                       Pulse(Move("leg_r", {0, stride * 0.0022f, 0}), period, 0.5f);
  // The left side is the right one mirrored and half a period late, so the two can't fall out of
  // step.
  const Motion limbs = right + Delayed(Mirrored(right), period / 2);
  // Hips, spine and head turn against each other and nearly cancel: for a stride of 34 they take
  // about -6.1, 12.2 and -4.8 degrees, which leaves the face within 1.4 of straight ahead.
  const Motion twist =
      Swing(Turn("hips", {0, -stride * 0.18f, 0}) + Spine(0, stride * 0.36f, 0) + Head(0, -stride * 0.14f, 0),
            period) +
      Swing(Turn("root", {0, 0, 2.5f}) + Head(0, 0, -2), period, 0.25f);
  // The body bobs once for each foot, so twice in a period.
  const float step = period / 2;
  const Motion bob = Pulse(Lift(bounce), step, 0.4f) + Swing(Squash(1 + bounce * 0.3f), step, 0.2f) +
                     Swing(Head(bounce * 22, 0, 0) + Ears(bounce * 45) + Tail(-bounce * 55), step, 0.5f);
  return {name,
          period,
          Clip::kLoop,
          limbs + twist + bob + Wag(10, period) + carriage,
          {{period * 0.25f, "Footstep"}, {period * 0.75f, "Footstep"}}};
}

Pose Airborne() { return Both(Arm(42) + Toes(-20)) + Leg(28) + Mirrored(Leg(-20)) + Mouth(0.6f); }

/// The game lifts the body; this only shapes it, and ends where `Fall` begins.
Clip Jump() {
  const Pose launch = Squash(1.17f) + Both(Arm(55, 20) + Toes(-40)) + Head(-10, 0, 0) + Ears(16, -18) +
                      Tail(-25) + Mouth(0.8f);
  return {"Jump", 0.45f, Clip::kOnce,
          Keys({{0, Squash(0.84f)}, {0.12f, launch, Ease::Out}, {0.45f, Airborne()}})};
}

Clip Fall() {
  // Both swings fit the 0.6 loop. The legs pedal around the airborne pose, the right one between 6
  // and 50.
  return {"Fall", 0.6f, Clip::kLoop,
          Swing(Both(Arm(14)) + Ears(6), 0.3f) + Swing(Leg(-22) + Mirrored(Leg(22)), 0.6f) + Airborne() +
              Squash(1.04f) + Tail(22) + Head(7, 0, 0) + Eyes(1.1f)};
}

Clip Land() {
  const Pose squashed = Squash(0.76f) + Both(Arm(22, 15) + Leg(0, 8)) + Head(10, 0, 0) + Ears(24) + Tail(-15);
  // It begins with 40 percent of the airborne pose, is fully squashed by 0.07 and overshoots on
  // the way back to rest.
  return {
      "Land", 0.45f, Clip::kOnce,
      Keys({{0, Airborne() * 0.4f}, {0.07f, squashed, Ease::Out}, {0.45f, {}, Ease::Overshoot}}) + Blink(0)};
}

}  // namespace

std::vector<Clip> WalkClips() {
  return {Gait("Walk", 0.64f, 34, 0.06f, Both(Arm(-16)) + Spine(3, 0, 0)),
          Gait("Run", 0.44f, 56, 0.16f,
               Both(Arm(-8)) + Turn("hips", {9, 0, 0}) + Spine(6, 0, 0) + Head(-12, 0, 0) + Ears(6, -16) +
                   Tail(8) + Mouth(0.5f)),
          Jump(),
          Fall(),
          Land(),
          {"Wave", 1.8f, Clip::kOnce,
           Waving(0, 1.8f) + Hold(0, 1.7f, Mouth(0.7f)) + During(0, 1.8f, Wag(18, 0.4f)) + Blink(1)}};
}

}  // namespace vornly::bake
