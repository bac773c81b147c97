/*
 * Evaluates curves and colour gradients from keys sorted by time. Both search for the two keys
 * around a time, hold the end values outside the keyed range and blend in between, with a cubic
 * Bezier for curves and a straight mix for gradients.
 */
#include "engine/core/curve.h"

namespace vornly {
namespace {

float Bezier(float a, float b, float c, float d, float t) {
  const float s = 1 - t;
  return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
}

/// Where on a weighted piece its time reaches `fraction`.
float ParameterAt(float fraction, float out_weight, float in_weight) {
  if (out_weight == 1 / 3.f && in_weight == 1 / 3.f) return fraction;
  float low = 0, high = 1;
  // Time rises with the parameter while both weights lie in 0 to 1, so bisection finds it; 22
  // halvings narrow it to about 2.4e-7.
  for (int i = 0; i < 22; ++i) {
    const float middle = (low + high) / 2;
    (Bezier(0, out_weight, 1 - in_weight, 1, middle) < fraction ? low : high) = middle;
  }
  return (low + high) / 2;
}

// A key exactly at `time` counts as passed, so the pair around a time has a positive span even
// where keys share one.
template <class Key>
auto FirstAfter(const std::vector<Key>& keys, float time) {
  return std::ranges::upper_bound(keys, time, {}, &Key::time);
}

}  // namespace

Curve Curve::Linear(float from, float to) {
  const float slope = to - from;
  return {{{0, from, slope, slope}, {1, to, slope, slope}}};
}

Curve Curve::Through(const std::vector<Vec2>& points) {
  Curve curve;
  for (size_t i = 0; i < points.size(); ++i) {
    float slope = 0;
    // End points, peaks, dips and level stretches keep slope 0. Slopes of 1 and 3 over equal steps
    // give 2 / (1 + 1/3) = 1.5.
    if (i > 0 && i + 1 < points.size()) {
      const Vec2 before = points[i] - points[i - 1], after = points[i + 1] - points[i];
      // The harmonic mean of the two slopes keeps each piece monotonic.
      if (before.y * after.y > 0) slope = 2 / (before.x / before.y + after.x / after.y);
    }
    curve.keys.push_back({points[i].x, points[i].y, slope, slope});
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = FirstAfter(keys, time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key &a = next[-1], &b = *next;
  const float span = b.time - a.time;
  return Bezier(a.value, a.value + a.out_tangent * a.out_weight * span,
                b.value - b.in_tangent * b.in_weight * span, b.value,
                ParameterAt((time - a.time) / span, a.out_weight, b.in_weight));
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return kWhite;
  const auto next = FirstAfter(keys, time);
  if (next == keys.begin()) return keys.front().color;
  if (next == keys.end()) return keys.back().color;
  return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace vornly
