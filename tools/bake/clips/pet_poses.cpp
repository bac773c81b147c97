/*
 * Turns a few numbers, such as an angle, a period or a height, into motions for the bones that the
 * pets share. Small poses are added into one gesture, and motions are then layered with `+`, so
 * that parts which touch the same bone sum. Timed gestures place their keys relative to `from` and
 * `to`, which sets a least length for them.
 */
#include "bake/clips/pet_poses.h"

namespace vornly::bake::pet {

Pose Sway(float lean) {
  const Pose legs = Turn("leg_l", {0, 0, -lean * 1.6f}) + Turn("leg_r", {0, 0, -lean * 1.6f});
  return Turn("hips", {0, 0, lean}) + Move("hips", {0.004f * lean, 0, 0}) + legs;
}

Pose Reach(float factor) { return Scale("arm_r", factor) + Scale("hand_r", 1 / std::sqrt(factor)); }

// Blink's 0.22 s leaves the eyes gone from 0.06 to 0.13 s. The keys stay in order only if `to` is
// at least 0.15 s after `from`.
Motion EyesShut(float from, float to) {
  const Pose narrow = Eyes(0.35f), gone = Both(Scale("eye_r", {0.02f, 0.005f, 0.02f}));
  return Keys({{from, {}},
               {from + 0.05f, narrow},
               {from + 0.06f, gone},
               {to - 0.09f, gone},
               {to - 0.08f, narrow},
               {to, {}, Ease::Out}});
}

Motion Wag(float angle, float period) {
  return Swing(Turn("tail", {0, angle, 0}), period) +
         Swing(Turn("tail_tip", {0, angle, -angle / 2}), period, -0.17f);
}

Motion Breathe(float period) {
  return Swing(Squash(1.012f) + Scale("spine", 1.015f) + Scale("head", 1 / 1.015f), period) +
         Swing(Both(Arm(3)) + Head(-1.2f, 0, 0), period, -0.12f) + Swing(Ears(2), period, -0.25f);
}

Motion Leap(float from, float to, float height) {
  // A height of 0.4 gives a force of 0.85. From 0.65 up it stays at 1.1, so higher leaps don't
  // squash the body further.
  const float force = std::min(0.45f + height, 1.1f), middle = (from + to) / 2;
  const Pose crouch = (Squash(0.82f) + Ears(12) + Head(6, 0, 0)) * force,
             taut = (Squash(1.13f) + Ears(6, -12)) * force;
  return Arc(from, to, Lift(height) + Both(Toes(-25))) +
         Keys({{std::max(from - 0.2f, 0.f), {}},
               {from - 0.04f, crouch},
               {from + 0.05f, taut},
               {middle, {}},
               {to - 0.02f, taut * 0.5f},
               {to + 0.07f, crouch, Ease::Out},
               {to + 0.45f, {}, Ease::Spring}}) +
         Settle(to, to + 0.45f, Tail(-18) + Ears(10), 0.3f);
}

Motion Waving(float from, float to) {
  const Pose raised =
      Arm(58, 28) + Reach(1.3f) + Move("arm_r", {0.04f, 0.02f, 0.06f}) + Spine(0, -6, 7) + Head(-3, 6, 9);
  const Motion wave =
      Swing(Arm(17) + Spine(0, 0, 1.5f), 0.36f) + Swing(Turn("hand_r", {0, 0, 28}), 0.36f, -0.15f);
  return Hold(from, to, raised + Mirrored(Arm(-12))) + During(from + 0.15f, to - 0.15f, wave);
}

Motion AboutHeight(float height, const Motion& motion) {
  return Motion([=](float time) {
    Pose pose = motion(time);
    Pose::Offset& root = pose.bones["root"];
    // Makes up for the turn being about the feet: with a height of 0.5 and a half turn forward,
    // the root rises by 1.
    root.move += kUp * height - Euler(root.turn) * kUp * height;
    return pose;
  });
}

}  // namespace vornly::bake::pet
