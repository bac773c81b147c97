#pragma once

#include <functional>
#include <vector>

#include "bake/clips/pose.h"

namespace vornly::bake {

/// A pose for each time, in seconds. Motions layer with `+`.
class Motion {
 public:
  Motion(Pose held = {});
  explicit Motion(std::function<Pose(float)> pose_at) : pose_at_(std::move(pose_at)) {}

  Pose operator()(float time) const { return pose_at_(time); }

 private:
  std::function<Pose(float)> pose_at_;
};

Motion operator+(const Motion& a, const Motion& b);
Motion Mirrored(const Motion& motion);
Motion Delayed(const Motion& motion, float seconds);

/// How a key is reached from the one before.
enum class Ease {
  Smooth,
  Linear,
  In,          // gathers speed, as in a fall
  Out,         // starts fast, as in a leap
  Anticipate,  // draws back first
  Overshoot,   // goes too far and returns
  Spring,      // wobbles to rest
};

struct Key {
  float time;
  Pose pose;
  Ease ease = Ease::Smooth;
};

/// Holds the first key before it and the last after it.
Motion Keys(std::vector<Key> keys);
/// Snaps into a pose at `from` with an overshoot, and has eased out of it by `to`.
Motion Hold(float from, float to, const Pose& pose, float attack = 0.25f, float release = 0.3f);
/// Out to the pose and back along a thrown thing's curve.
Motion Arc(float from, float to, const Pose& pose);
/// Between the pose and its opposite, starting from rest; `phase` is in periods.
Motion Swing(const Pose& pose, float period, float phase = 0);
/// Between rest and the pose.
Motion Pulse(const Pose& pose, float period, float phase = 0);
/// A swing that starts at `from` and has died away by `to`: what follows a jolt.
Motion Settle(float from, float to, const Pose& pose, float period);
/// Fades a motion in and out. Its own time starts at `from`.
Motion During(float from, float to, const Motion& motion, float fade = 0.15f);

}  // namespace vornly::bake
