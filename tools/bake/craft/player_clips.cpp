/*
 * Composes the crafting player's animation clips and registers the job that bakes them. Small
 * helpers give poses, which add up with `+`; Stroke and Keys set poses in time, and a clip layers
 * such motions over each other. Clips() gathers the list, and AddCraftPlayerJobs hands that
 * function to the job.
 */
#include "bake/craft/player_clips.h"

#include "bake/clips/clip.h"
#include "bake/clips/pet_poses.h"

namespace vornly::bake {
namespace {

using namespace pet;

Pose Wrist(float down) { return Turn("hand_r", {down, 0, 0}); }

/// Draws back, lands at `strike` and has recovered by `end`.
Motion Stroke(const Pose& drawn, const Pose& landed, float strike, float end) {
  // With a strike at 0.35 and an end at 0.7, the pose is drawn at 0.245, lands at 0.35, holds
  // until 0.45 and is back to neutral at 0.7. `end` must be later than `strike` + 0.1 to keep the
  // keys in order.
  return Keys({{0, {}},
               {strike * 0.7f, drawn, Ease::Out},
               {strike, landed, Ease::In},
               {strike + 0.1f, landed},
               {end, {}}});
}

Pose ToolRaised() {
  return Spine(-12, 32, 0) + ArmSwing(125) + Arm(15) + Reach(1.25f) + Squash(1.07f) + Tail(20);
}
Pose ToolLanded() {
  // Reach matches ToolRaised, so the arm keeps its length through the blow while spine, arm and
  // squash change.
  return Spine(22, -28, 0) + ArmSwing(40) + Wrist(65) + Reach(1.25f) + Squash(0.92f) + Leg(20) + Mouth(0.6f);
}
Pose Stooped() { return Spine(38, 0, 0) + Head(12, 0, 0) + Squash(0.86f) + Tail(35) + Ears(0, 15); }
Pose Lying() { return Turn("root", {-88, 0, 0}) + Move("root", {0, 0.42f, 0.9f}) + Tail(-60); }
Pose BothArms(float forward) { return Both(ArmSwing(forward) + Arm(-18)); }

Clip Digging() {
  const Pose lifted = Spine(-6, 20, 0) + BothArms(80) + Wrist(60),
             sunk = Stooped() + BothArms(45) + Wrist(110);
  // Two thrusts of 0.17 seconds each, held for 0.13. The second starts from `lifted` again, not
  // from the neutral pose.
  return {"Dig", 1.5f, Clip::kOnce,
          Keys({{0, {}},
                {0.25f, lifted},
                {0.42f, sunk, Ease::In},
                {0.55f, sunk},
                {0.85f, lifted},
                {1.02f, sunk, Ease::In},
                {1.15f, sunk},
                {1.5f, {}}})};
}

std::vector<Clip> Clips() {
  // Samples the middle of a closed span at every moment, so the eyes stay shut across the loop's
  // seam.
  const Motion asleep([](float) { return EyesShut(-1, 1)(0); });
  // The head turns 35 degrees back against the spine, so the face still looks ahead.
  const Pose aiming = Spine(0, -35, 0) + Head(0, 35, 0) + Arm(25, 60) + Reach(1.3f) + Wrist(-40);
  // The mirrored side gets the opposite sign, so one arm goes forward as the other goes back.
  // `pedal` does this for the legs.
  const Pose alternate = ArmSwing(24) + Mirrored(ArmSwing(-24));
  const Pose pedal = Leg(26) + Mirrored(Leg(-26));
  // In the looping clips the periods divide the length evenly, as 0.4 and 0.2 do in the 0.8 of
  // "Craft"; otherwise the pose would jump at the seam. In "Death" the eyes are shut until 9, far
  // past its end at 1.4, so they do not reopen.
  return {
      {"Attack", 0.7f, Clip::kOnce, Stroke(ToolRaised(), ToolLanded(), 0.35f, 0.7f), {{0.25f, "Swing"}}},
      {"Shoot", 0.7f, Clip::kOnce,
       Hold(0, 0.7f, aiming, 0.15f, 0.2f) +
           Stroke(Mirrored(Arm(30, 20)), Mirrored(Arm(35, -25)) + Spine(-8, 0, 0), 0.35f, 0.7f)},
      {"Take", 0.55f, Clip::kOnce, Stroke(Stooped() + BothArms(60), Stooped() + BothArms(35), 0.3f, 0.55f)},
      {"Craft", 0.8f, Clip::kLoop,
       Motion(Stooped() * 0.55f + BothArms(70)) + Swing(alternate, 0.4f) + Pulse(Squash(0.96f), 0.2f) +
           Wag(18, 0.8f)},
      {"Build", 1, Clip::kOnce,
       Leap(0.15f, 0.5f, 0.35f) + Hold(0.1f, 0.9f, Both(Arm(60)) + Mouth(0.9f)) + EyesShut(0.2f, 0.8f)},
      {"Damaged", 0.45f, Clip::kOnce,
       Hold(0, 0.45f, Spine(-20, 0, 8) + Squash(0.88f) + Both(Arm(40)) + Ears(35) + Mouth(1), 0.06f, 0.25f) +
           EyesShut(0, 0.4f)},
      {"Death", 1.4f, Clip::kOnce,
       Keys({{0, {}},
             {0.4f, Spine(14, 0, 12) + Ears(40)},
             {0.9f, Lying() + Ears(40) + Both(Arm(30)), Ease::In}}) +
           Arc(0.9f, 1.15f, Lift(0.14f)) + EyesShut(0.2f, 9)},
      {"Sleep", 3, Clip::kLoop,
       Motion(Lying() + Lift(0.25f) + Both(Arm(-20)) + Ears(25) + Head(0, 20, 0)) + asleep + Breathe(3) +
           Pulse(Mouth(0.4f), 3)},
      {"Fish", 1.6f, Clip::kLoop,
       Motion(Spine(6, 0, 0) + Head(10, 0, 0) + BothArms(62) + Wrist(50)) + Swing(Wrist(8), 0.8f) +
           Wag(14, 1.6f)},
      Digging(),
      {"Water", 1, Clip::kOnce,
       Hold(0, 1, Spine(16, -15, 0) + ArmSwing(75) + Reach(1.2f) + Wrist(85)) +
           During(0.2f, 0.85f, Swing(Wrist(10), 0.22f))},
      {"Ride", 0.44f, Clip::kLoop,
       Motion(Lift(-0.4f) + Both(Leg(45, 32)) + BothArms(55) + Tail(30)) + Pulse(Lift(0.05f), 0.44f) +
           Swing(Ears(8), 0.44f)},
      {"Swim", 0.8f, Clip::kLoop,
       Motion(Spine(22, 0, 0) + Head(-26, 0, 0) + BothArms(85) + Tail(45)) + Swing(alternate + pedal, 0.8f) +
           Swing(Lift(0.04f), 0.4f)},
      {"Climb", 0.6f, Clip::kLoop,
       Motion(BothArms(120) + Head(-14, 0, 0) + Both(Leg(28))) + Swing(alternate + pedal * -1, 0.6f) +
           Wag(20, 0.6f)},
  };
}

}  // namespace

void AddCraftPlayerJobs(Jobs& jobs) {
  AddClipJob(jobs, "Clips/Craft", "data/sculpts/pet.json", "tools/bake/craft/player_clips.cpp", Clips);
}

}  // namespace vornly::bake
