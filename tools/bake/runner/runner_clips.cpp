#include "bake/clips/clip.h"
#include "bake/clips/pet_poses.h"
#include "bake/runner/runner_jobs.h"
#include "bake/sculpt/sculpt_jobs.h"

namespace vornly::bake {
namespace {

using namespace pet;

Pose Airborne() { return Both(Arm(42) + Toes(-20)) + Leg(28) + Mirrored(Leg(-20)) + Mouth(0.6f); }

/// Tucks into a ball and rolls forward once along the ground.
Clip Roll() {
  const Pose tuck = Both(Leg(60) + Arm(10, 60)) + Spine(30, 0, 0) + Head(30, 0, 0) + Ears(20) + Tail(-30);
  const Motion spin =
      AboutHeight(0.6f, Keys({{0.05f, {}}, {0.55f, Turn("root", {360, 0, 0}), Ease::Smooth}}));
  return {"Roll", 0.7f, Clip::kOnce,
          spin + During(0, 0.6f, tuck + Squash(0.7f), 0.08f) + EyesShut(0.05f, 0.55f)};
}

/// The somersault of a jump pad's launch, as long as the flight it makes, during which nothing can hurt.
Clip Somersault() {
  const Pose tuck = Both(Leg(55) + Arm(5, 55)) + Spine(14, 0, 0) + Head(10, 0, 0) + Ears(18) + Tail(-25);
  const Motion flip = AboutHeight(1.2f, Keys({{0.05f, {}}, {0.85f, Turn("root", {-360, 0, 0}), Ease::Out}}));
  return {"Somersault", 1.1f, Clip::kOnce,
          flip + During(0.05f, 0.9f, tuck, 0.12f) + During(0.85f, 1.1f, Motion(Airborne()), 0.1f)};
}

/// Bumps into something and falls on its back, stunned.
Clip CrashBack() {
  const Pose down = Turn("root", {-80, 0, 0}) + Move("root", {0, 0.3f, -0.6f});
  const Pose limp = Both(Arm(70, 10) + Leg(30, 15)) + Head(-10, 0, 0) + Ears(30) + Mouth(0.7f) + Tail(-20);
  return {
      "CrashBack", 1.2f, Clip::kOnce,
      Keys(
          {{0, {}}, {0.12f, Squash(0.8f) + Move("root", {0, 0, -0.2f}), Ease::Out}, {0.5f, down, Ease::In}}) +
          During(0.1f, 1.2f, limp, 0.15f) + Settle(0.5f, 1.1f, Both(Leg(20)), 0.2f) + EyesShut(0.5f, 1.2f)};
}

/// Trips and lands on its front.
Clip Tumble() {
  const Pose down = Turn("root", {85, 0, 0}) + Move("root", {0, 0.35f, 0.7f});
  const Pose flail = Both(Arm(80, 40) + Leg(-20)) + Head(-30, 0, 0) + Ears(35, 20) + Mouth(0.9f);
  return {
      "Tumble", 1.2f, Clip::kOnce,
      Keys({{0, {}}, {0.15f, Turn("root", {25, 0, 0}) + Lift(0.3f), Ease::Out}, {0.55f, down, Ease::In}}) +
          During(0.05f, 1.2f, flail, 0.15f) + EyesShut(0.55f, 1.2f)};
}

/// Thrown high by something big, spinning, and down on its side.
Clip Knocked() {
  const Pose down = Turn("root", {0, 0, -85}) + Move("root", {-1, 0.35f, 0});
  return {"Knocked", 1.6f, Clip::kOnce,
          Keys({{0, {}},
                {0.45f, Turn("root", {-200, 30, 0}) + Lift(2.2f), Ease::Out},
                {0.9f, down + Turn("root", {-360, 0, 0}), Ease::In},
                {1.6f, down}}) +
              During(0, 1.6f, Both(Arm(85) + Leg(30, 30)) + Ears(40) + Mouth(1), 0.1f) +
              EyesShut(0.9f, 1.6f)};
}

/// A knock from the side that it runs through.
Motion Stumble() {
  return Arc(0, 0.5f, Turn("root", {0, 0, 18}) + Head(0, 0, -12) + Mirrored(Arm(50)) + Ears(20, 10)) +
         Blink(0.1f);
}

/// Leans into a lane that is taken, and bounces back.
Motion Bump() {
  return Arc(0, 0.4f, Move("root", {0.35f, 0, 0}) + Turn("root", {0, 0, -12}) + Arm(60) + Ears(20));
}

/// Carried by the jet pack: legs dangling, arms out, a little sway.
Clip Fly() {
  const Pose carried = Both(Arm(70, 20) + Leg(-10) + Toes(-30)) + Spine(-8, 0, 0) + Head(-14, 0, 0) +
                       Ears(-5, -30) + Tail(30) + Mouth(0.6f);
  return {"Fly", 1.2f, Clip::kLoop,
          Motion(carried) + Swing(Turn("root", {0, 0, 5}) + Both(Leg(12)), 1.2f) + Swing(Lift(0.1f), 0.6f)};
}

std::vector<Clip> RunnerClips() {
  return {Roll(),
          Somersault(),
          CrashBack(),
          Tumble(),
          Knocked(),
          {"StumbleLeft", 0.5f, Clip::kOnce, Stumble()},
          {"StumbleRight", 0.5f, Clip::kOnce, Mirrored(Stumble())},
          {"BumpLeft", 0.4f, Clip::kOnce, Mirrored(Bump())},
          {"BumpRight", 0.4f, Clip::kOnce, Bump()},
          Fly()};
}

}  // namespace

void AddRunnerClipJobs(Jobs& jobs) {
  AddClipJob(jobs, "Clips/Runner", Pets().base, "tools/bake/runner/runner_clips.cpp", RunnerClips);
}

}  // namespace vornly::bake
