#pragma once

#include "bake/clips/motion.h"

/// Words for moving the skeleton that the thirty animals share. Limbs are the right ones: use `Mirrored` or
/// `Both`.
namespace vornly::bake::pet {

inline Pose Head(float nod, float turn, float lean) { return Turn("head", {nod, turn, lean}); }
inline Pose Spine(float bow, float turn, float lean) { return Turn("spine", {bow, turn, lean}); }
/// The whole animal, from its feet up.
inline Pose Squash(float height) { return Stretch("root", height); }
inline Pose Lift(float height) { return Move("root", {0, height, 0}); }
/// Sways the hips over feet that stay put.
Pose Sway(float lean);

/// At rest an arm hangs 40 degrees below level; raised past 65 it meets the cheek.
inline Pose Arm(float raise, float forward = 0) { return Turn("arm_r", {0, -forward, raise}); }
/// Swings a lowered arm forward.
inline Pose ArmSwing(float forward) { return Turn("arm_r", {-forward, 0, 0}); }
/// Lengthens the short arm as a cartoon would, so that it can get somewhere.
Pose Reach(float factor);
inline Pose Leg(float forward, float outward = 0) { return Turn("leg_r", {-forward, 0, outward}); }
inline Pose Toes(float up) { return Turn("foot_r", {-up, 0, 0}); }

/// From 0, a smile, to 1, wide open.
inline Pose Mouth(float open) { return Turn("jaw", {18 * open, 0, 0}); }
/// 1 as sculpted; less is a squint.
inline Pose Eyes(float open) { return Both(Scale("eye_r", {1, open, 1})); }
inline Pose Ears(float droop, float forward = 0) { return Both(Turn("ear_r", {forward, 0, -droop})); }
inline Pose Tail(float up) { return Turn("tail", {up, 0, 0}) + Turn("tail_tip", {up / 2, 0, 0}); }

/// The eyes narrow, then shrink away to show the lashes painted beneath them.
Motion EyesShut(float from, float to);
inline Motion Blink(float time) { return EyesShut(time, time + 0.22f); }
/// The tip trails behind the base.
Motion Wag(float angle, float period);
Motion Breathe(float period);
/// A crouch before `from`, flight until `to`, and a landing that has settled 0.45 s later.
Motion Leap(float from, float to, float height);
/// A raised paw that waves, with the head leaning out of its way.
Motion Waving(float from, float to);
/// Makes the root's turns go about a point at this height instead of about the feet.
Motion AboutHeight(float height, const Motion& motion);

}  // namespace vornly::bake::pet
