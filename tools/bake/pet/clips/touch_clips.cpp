/*
 * Makes the pet's reactions to taps and swipes, each a clip that plays once. A reaction is mostly
 * a track of keyed poses for the body, with faster layers for face, ears, arms and tail added on
 * top, and their times are tuned to each other by hand. Arm and Leg pose the right side, and
 * Mirrored gives the left, so a motion made for one side also serves for the other. A few clips
 * carry named events that mark the moment of a sound.
 */
#include "bake/clips/pet_poses.h"
#include "bake/pet/clips/pet_clips.h"

namespace vornly::bake {
namespace {

using namespace pet;

/// The head goes round and round.
Motion Reel(float angle, float period) {
  // The nod runs a quarter period behind the roll, which turns two straight swings into a circle.
  // It is 0.7 as wide, so an angle of 15 rolls the head by 15 and nods it by 10.5.
  return Swing(Head(0, 0, angle) + Spine(0, 0, angle / 3) + Sway(angle / 5), period) +
         Swing(Head(angle * 0.7f, 0, 0) + Spine(angle / 4, 0, 0), period, 0.25f);
}

/// Bopped down into its shoulders, it springs back and shakes it off.
Clip TouchHead() {
  const Pose bopped =
      Squash(0.84f) + Stretch("head", 0.86f) + Ears(32) + Both(Arm(35, 15)) + Head(8, 0, 0) + Tail(20);
  // The body drops in 0.08 seconds, stays near the bottom until 0.2 and springs back by 0.9. The
  // eyes are shut over the blow, and the head shake starts at 0.55, while the body is still on its
  // way up.
  return {"TouchHead", 1.3f, Clip::kOnce,
          Keys({{0, {}}, {0.08f, bopped, Ease::Out}, {0.2f, bopped * 0.9f}, {0.9f, {}, Ease::Spring}}) +
              EyesShut(0, 0.36f) + Hold(0.25f, 1.1f, Mouth(0.7f) + Eyes(1.1f)) +
              During(0.55f, 1.25f,
                     Swing(Head(0, 17, 0), 0.28f) +
                         Swing(Turn("ear_l", {0, 0, 12}) + Turn("ear_r", {0, 0, 12}), 0.28f, -0.2f))};
}

/// Knocked sideways, it rubs its cheek.
Clip TouchHead2() {
  const Pose knocked = Head(-14, -24, 22) + Spine(-8, -8, 10) + Sway(4) + Both(Arm(38)) + Mouth(1) +
                       Ears(10, -20) + Leg(20, 14);
  const Pose rubbing =
      Arm(62, 48) + Reach(1.3f) + Move("arm_r", {0.08f, 0, 0.1f}) + Head(6, 6, -11) + Ears(20) + Mouth(0.25f);
  // The rubbing pose is keyed at both 0.6 and 1.25 so that the paw stays at the cheek between
  // them. The final empty key brings the body to rest just as the clip ends.
  return {"TouchHead2",
          1.6f,
          Clip::kOnce,
          Keys({{0, {}},
                {0.1f, knocked, Ease::Out},
                {0.24f, knocked * 0.9f},
                {0.6f, rubbing, Ease::Overshoot},
                {1.25f, rubbing},
                {1.6f, {}}}) +
              EyesShut(0, 0.35f) +
              During(0.4f, 1.4f,
                     Eyes(0.55f) + Swing(Arm(7) + Head(0, 0, 2), 0.25f) + Swing(Arm(0, 7), 0.25f, 0.25f)) +
              Settle(0.05f, 0.9f, Tail(22), 0.35f),
          {{0, "ClickHeadSound"}}};
}

Clip TouchBelly() {
  const Pose hug =
      Both(Arm(2, 90) + Reach(1.12f) + Move("arm_r", {0.03f, -0.03f, 0.12f}) + Turn("hand_r", {0, -35, 0}));
  const Pose doubled = Spine(16, 0, 0) + Move("hips", {0, 0, -0.08f}) + Squash(0.9f) + Ears(18),
             thrown_back = Spine(-9, 0, 0) + Head(-10, 0, 0) + Ears(8, -10);
  // The shakes keep time with the giggle, as 0.34 and 0.68 are two and four times 0.17. The pulse
  // takes up to 0.4 off the steady open mouth, so it closes no further than 0.6.
  const Motion giggle = Pulse(Squash(0.94f) + Mouth(-0.4f) + Head(3, 0, 0) + Ears(7), 0.17f) +
                        Swing(Sway(4) + Head(0, 7, -8), 0.68f) + Wag(22, 0.34f) + Mouth(1);
  return {"TouchBelly", 1.9f, Clip::kOnce,
          Hold(0, 1.85f, hug, 0.18f) + EyesShut(0.02f, 1.55f) + During(0.12f, 1.8f, giggle) +
              Keys({{0, {}},
                    {0.12f, doubled, Ease::Out},
                    {0.3f, doubled * 0.8f},
                    {0.7f, thrown_back},
                    {1.2f, thrown_back},
                    {1.5f, doubled * 0.3f},
                    {1.9f, {}}})};
}

/// Hops about holding its right foot.
Motion HopOnOneLeg() {
  // The right leg and arm hold the foot while the mirrored arm, the left one, is out for balance.
  // Turning and shifting the root leans the whole body over the standing leg.
  const Pose holding = Leg(78, 16) + Move("leg_r", {0.04f, 0.03f, 0.1f}) + Scale("foot_r", 1.25f) + Toes(12) +
                       Arm(-4, 58) + Reach(1.25f) + Move("arm_r", {0.06f, -0.02f, 0.1f}) + Mirrored(Arm(42)) +
                       Spine(8, 0, -7) + Head(4, 10, -5) + Turn("root", {0, 0, 6}) +
                       Move("root", {0.05f, 0.02f, 0}) + Ears(16) + Mouth(0.85f);
  // The arm and tail swing with a period of 0.36, the same as the hops below. Change one and the
  // other has to follow, or the flapping drifts off the beat.
  Motion motion =
      Hold(0, 1.9f, holding, 0.2f, 0.35f) + Hold(0, 0.4f, Eyes(1.15f), 0.1f, 0.1f) + EyesShut(0.4f, 1.25f) +
      During(0.2f, 1.6f, Swing(Mirrored(Arm(16)) + Tail(14), 0.36f) + Swing(Scale("foot_r", 1.1f), 0.36f));
  for (int hop = 0; hop < 4; ++hop) {
    const float start = 0.08f + 0.36f * hop;
    // A hop is 0.26 in the air and then a 0.12 squash. That is 0.02 longer than the 0.36 between
    // hops, so the landing runs into the next take-off. The first, from 0.08, is higher as a start
    // of pain, and the last squash ends at 1.54, inside the 1.9 of the hold.
    motion = motion + Arc(start, start + 0.26f, Lift(hop == 0 ? 0.3f : 0.19f) + Squash(1.05f)) +
             Arc(start + 0.26f, start + 0.38f, Squash(0.89f) + Ears(10));
  }
  return motion;
}

/// Its knees knock, and it dances away from the tickle.
Clip TouchLeg() {
  // One kick of the right leg, which lifts the body and tips it over. The loop below mirrors it on
  // odd steps, so the legs take turns.
  const Pose kick = Leg(32, 30) + Toes(20) + Arm(30) + Turn("root", {0, 0, 7}) + Head(0, 0, -11) + Lift(0.1f);
  Motion motion =
      Hold(0, 0.45f, Squash(0.88f) + Both(Leg(0, -9) + Arm(-12, 45)) + Head(16, 0, 0) + Ears(-6, 12), 0.12f,
           0.15f) +
      Hold(0.25f, 1.6f, Mouth(0.8f) + Both(Arm(14))) + During(0.2f, 1.65f, Wag(22, 0.3f)) + Blink(0.3f) +
      Blink(1.35f);
  for (int step = 0; step < 4; ++step) {
    const float start = 0.35f + 0.26f * step;
    // Steps start at 0.35, 0.61, 0.87 and 1.13. The squash begins 0.06 before a step is over and
    // ends 0.06 into the next, so it falls on the change of feet.
    motion = motion + Arc(start, start + 0.26f, step % 2 ? Mirrored(kick) : kick) +
             Arc(start + 0.2f, start + 0.32f, Squash(0.93f));
  }
  return {"TouchLeg", 1.7f, Clip::kOnce, motion};
}

/// Spins twice toward its own right, which is the left of a camera in front of it.
Motion Spin() {
  const Pose flung =
      Both(Arm(45)) + Mirrored(Leg(-10, 22)) + Ears(24) + Tail(18) + Squash(1.06f) + Mouth(0.8f) + Lift(0.1f);
  // It winds up by -22 degrees, spins past two full turns to 732 and settles back on 720, which
  // faces the same way as 0. A last key at 0 would make it spin all the way back.
  return Keys({{0, {}},
               {0.1f, Turn("root", {0, -22, 0}) + Squash(0.92f)},
               {1.05f, Turn("root", {0, 732, 0}), Ease::Out},
               {1.3f, Turn("root", {0, 720, 0})}}) +
         During(0.08f, 1.15f, flung, 0.22f) + Arc(1, 1.22f, Squash(0.92f)) +
         During(0.95f, 1.8f, Reel(11, 0.5f) + Eyes(0.6f) + Mouth(0.35f), 0.25f);
}

Clip Flip() {
  const Pose tuck = Both(Leg(55) + Arm(5, 55)) + Spine(14, 0, 0) + Head(10, 0, 0) + Ears(18) + Tail(-25);
  // The turn is about a point 1.2 up, near the middle of the body, since turning about the feet
  // would swing the body below the ground. It runs from 0.3 to 0.98, inside the leap's 0.26 to
  // 1.02, so the feet are clear of the ground while it turns.
  const Motion somersault = AboutHeight(1.2f, Keys({{0.3f, {}}, {0.98f, Turn("root", {-360, 0, 0})}}));
  return {"Flip", 1.9f, Clip::kOnce,
          Leap(0.26f, 1.02f, 0.7f) + somersault + During(0.36f, 0.96f, tuck, 0.2f) +
              Arc(0, 0.3f, Both(Arm(-15, -35))) + EyesShut(0.4f, 0.9f) +
              Hold(1.08f, 1.9f, Both(Arm(55, 15) + Reach(1.15f)) + Mouth(0.9f) + Head(-6, 0, 0)) +
              During(1.1f, 1.9f, Wag(20, 0.3f))};
}

/// It falls on its side, across the picture, so that its face stays toward the camera.
Clip HeadFall() {
  constexpr float kLanding = 1.5f;
  const Pose teeter = Turn("root", {0, 0, 11}) + Leg(10, 25) + Lift(0.03f);
  // Tilt and shift belong together: -82 degrees goes with -1.08 sideways, and the propped pose's
  // -62 with -0.85. A new angle needs a new shift, or the body slides across the ground or sinks
  // into it.
  const Pose down = Turn("root", {0, 0, -82}) + Move("root", {-1.08f, 0.34f, 0});
  const Pose limp = Mirrored(Arm(-18, 30) + Leg(18, 10)) + Leg(-8) + Head(-4, 0, 9) + Ears(14) + Mouth(0.6f);
  const Pose propped =
      Turn("root", {0, 0, -62}) + Move("root", {-0.85f, 0.22f, 0}) + Head(0, 0, 14) + Spine(0, 0, 8);
  // The whole fall in order: teeter, hit the ground at kLanding, lie until 2.85, prop itself up,
  // and stand again by 3.58. The layers below are timed to these keys, and only some of them
  // through kLanding, so moving a key means moving those layers as well.
  const Motion fall = Keys({{0.85f, {}},
                            {1.12f, teeter},
                            {kLanding, down, Ease::In},
                            {2.85f, down},
                            {3.15f, propped},
                            {3.22f, propped},
                            {3.58f, {}}});
  const Motion dizzy = During(
      0, 1.35f,
      Reel(15, 0.55f) + Mouth(0.55f) + Ears(20) +
          Swing(Scale("eye_l", {1, 1.35f, 1}) + Scale("eye_r", {1, 1 / 1.35f, 1}), 0.55f) + Eyes(0.7f));
  const Motion flail = During(0.85f, kLanding, Both(Arm(35)) + Swing(Both(Arm(22)), 0.17f), 0.1f);
  // A small lift before the landing and a lower one after it make the body bounce, while the
  // squeeze starts 0.02 early so that it is under way at the impact.
  const Motion landing =
      Arc(1.15f, kLanding, Lift(0.2f)) + Arc(kLanding, kLanding + 0.24f, Lift(0.13f)) +
      Settle(kLanding - 0.02f, kLanding + 0.6f,
             Scale("root", {0.82f, 1.06f, 1.08f}) + Mirrored(Leg(0, 35) + Arm(40)) + Ears(18), 0.3f);
  const Motion paw_tucked = During(1.25f, 3.35f, Arm(0, 80), 0.2f);
  const Motion lying = paw_tucked + During(kLanding - 0.1f, 3.2f, limp + Breathe(0.9f), 0.2f) +
                       EyesShut(kLanding - 0.08f, 2.65f) + Blink(2.78f) +
                       Settle(2.15f, 2.7f, Mirrored(Leg(14) + Toes(25)), 0.18f);
  // The leap spans 3.24 to 3.6, over the keys' return from propped to standing at 3.22 to 3.58, so
  // it jumps to its feet instead of tilting up stiffly. The head shake waits until it stands.
  const Motion recover = Leap(3.24f, 3.6f, 0.3f) + Arc(3.2f, 3.7f, Both(Arm(40))) +
                         During(3.65f, 4.2f, Swing(Head(0, 16, 0), 0.22f)) + Blink(3.75f);
  return {"HeadFall",
          4.2f,
          Clip::kOnce,
          fall + dizzy + flail + landing + lying + recover,
          {{kLanding, "HeadSound"}}};
}

}  // namespace

std::vector<Clip> TouchClips() {
  // The hop holds the right foot and the spin goes to the pet's right, so the clips for the other
  // side mirror the finished motion, body, ears and tail included.
  return {TouchHead(),
          TouchHead2(),
          TouchBelly(),
          {"TouchFoot1", 1.9f, Clip::kOnce, Mirrored(HopOnOneLeg())},
          {"TouchFoot2", 1.9f, Clip::kOnce, HopOnOneLeg()},
          TouchLeg(),
          {"TurnLeft", 1.8f, Clip::kOnce, Spin()},
          {"TurnRight", 1.8f, Clip::kOnce, Mirrored(Spin())},
          Flip(),
          HeadFall()};
}

}  // namespace vornly::bake
