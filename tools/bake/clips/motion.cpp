/*
 * Builds animation from functions that map a time to a pose. Each combinator returns a new Motion
 * that holds copies of its parts, so nothing is computed until a time is asked for. Keys
 * interpolates between poses and underlies Hold and Arc; Swing is the sine that Pulse and Settle
 * build on.
 */
#include "bake/clips/motion.h"

namespace vornly::bake {
namespace {

// Goes from 0 to 1 but is negative until t = 1.7 / 2.7, about 0.63, with its lowest point near
// -0.1.
float DrawnBack(float t) { return t * t * (2.7f * t - 1.7f); }

float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Smooth: return SmoothStep(0, 1, t);
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::Anticipate: return DrawnBack(t);
    // DrawnBack turned round in time and value, so it passes 1 by about 0.1 before it settles
    // there.
    case Ease::Overshoot: return 1 - DrawnBack(1 - t * std::sqrt(t));
    // Two full swings around 1 that shrink to nothing at t = 1.
    case Ease::Spring: return 1 - std::pow(1 - t, 3.f) * std::cos(t * 4 * kPi);
  }
  return t;
}

}  // namespace

Motion::Motion(Pose held) : pose_at_([held = std::move(held)](float) { return held; }) {}

Motion operator+(const Motion& a, const Motion& b) {
  return Motion([=](float time) { return a(time) + b(time); });
}

Motion Mirrored(const Motion& motion) {
  return Motion([=](float time) { return Mirrored(motion(time)); });
}

Motion Delayed(const Motion& motion, float seconds) {
  return Motion([=](float time) { return motion(time - seconds); });
}

Motion Keys(std::vector<Key> keys) {
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time)) {
    throw std::runtime_error("keys must be in order of time");
  }
  return Motion([keys = std::move(keys)](float time) {
    // The first key later than `time`, so the two keys around it never share a time. Outside the
    // keys, the first or last pose holds. The ease is that of the key being approached: with
    // Linear keys at 0 and 2, time 0.5 takes a quarter of the second.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->pose;
    const Key& last = next[-1];
    if (next == keys.end()) return last.pose;
    const float share = Eased(next->ease, InverseLerp(last.time, next->time, time));
    return last.pose * (1 - share) + next->pose * share;
  });
}

Motion Hold(float from, float to, const Pose& pose, float attack, float release) {
  return Keys({{from, {}},
               {from + attack, pose, Ease::Overshoot},
               {std::max(to - release, from + attack), pose},
               {to, {}}});
}

Motion Arc(float from, float to, const Pose& pose) {
  return Keys({{from, {}}, {(from + to) / 2, pose, Ease::Out}, {to, {}, Ease::In}});
}

Motion Swing(const Pose& pose, float period, float phase) {
  return Motion([=](float time) { return pose * std::sin(2 * kPi * (time / period + phase)); });
}

// A quarter period back, the sine starts at -1, so at phase 0 the sum goes from nothing to the
// full pose at half a period and back.
Motion Pulse(const Pose& pose, float period, float phase) {
  return Swing(pose * 0.5f, period, phase - 0.25f) + pose * 0.5f;
}

Motion Settle(float from, float to, const Pose& pose, float period) {
  return Motion([=, swing = Swing(pose, period)](float time) {
    // Runs from 1 at `from` to 0 at `to`; squared, it leaves a quarter of the swing at the
    // midpoint.
    const float left = InverseLerp(to, from, time);
    return swing(std::max(time - from, 0.f)) * (left * left);
  });
}

Motion During(float from, float to, const Motion& motion, float fade) {
  return Motion([=](float time) {
    // The motion's own time starts at `from`. The second step has its edges reversed, so it falls
    // from 1 at to - fade to 0 at `to`.
    return motion(time - from) * (SmoothStep(from, from + fade, time) * SmoothStep(to, to - fade, time));
  });
}

}  // namespace vornly::bake
