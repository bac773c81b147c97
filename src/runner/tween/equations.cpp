/*
 * Computes eased values between a beginning and an end, and collects the curves in a table indexed
 * by Ease. ChangeFloat picks a function from methods() and calls it; ChangeVector does so for each
 * axis. The curves keep no state and do not clamp `t`, so callers pass 0 to `d`, and `d` must not
 * be 0 because it is a divisor. In-out curves rescale time to run from 0 to 2 and switch formula
 * at 1.
 */
#include "runner/tween/equations.h"

#include <numbers>

namespace vornly::runner::Equations {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

float Linear(float t, float b, float c, float d) { return c * t / d + b; }

// With N 2, b 10, c 20 and d 2, t 1 gives 20 * 0.25 + 10 = 15; PowerOut gives 25 there.
template <int N>
float PowerIn(float t, float b, float c, float d) {
  return c * std::pow(t / d, static_cast<float>(N)) + b;
}
template <int N>
float PowerOut(float t, float b, float c, float d) {
  return c * (1 - std::pow(1 - t / d, static_cast<float>(N))) + b;
}
template <int N>
float PowerInOut(float t, float b, float c, float d) {
  // `u` runs from 0 to 2. Both formulas give b + c / 2 at u 1, so the halves join without a jump.
  const float u = t / (d / 2);
  if (u < 1) return c / 2 * std::pow(u, static_cast<float>(N)) + b;
  return c / 2 * (2 - std::pow(2 - u, static_cast<float>(N))) + b;
}

// A quarter cosine wave: the cosine is 1 at the start, which cancels `c`, and 0 at the end, which
// leaves b + c.
float SineIn(float t, float b, float c, float d) { return -c * std::cos(t / d * (kPi / 2)) + c + b; }
float SineOut(float t, float b, float c, float d) { return c * std::sin(t / d * (kPi / 2)) + b; }
float SineInOut(float t, float b, float c, float d) { return -c / 2 * (std::cos(kPi * t / d) - 1) + b; }

float ExpoIn(float t, float b, float c, float d) {
  // The power is still 2^-10 at t 0, so without this case the curve would start c / 1024 away from
  // `b`. ExpoOut has the same gap at its end.
  return t == 0 ? b : c * std::pow(2.f, 10 * (t / d - 1)) + b;
}
float ExpoOut(float t, float b, float c, float d) {
  return t == d ? b + c : c * (1 - std::pow(2.f, -10 * t / d)) + b;
}
float ExpoInOut(float t, float b, float c, float d) {
  if (t == 0) return b;
  if (t == d) return b + c;
  const float u = t / (d / 2);
  if (u < 1) return c / 2 * std::pow(2.f, 10 * (u - 1)) + b;
  return c / 2 * (2 - std::pow(2.f, -10 * (u - 1))) + b;
}

float CircIn(float t, float b, float c, float d) {
  const float u = t / d;
  // Rounding, or a `t` past `d`, can bring u * u above 1; the clamp keeps the square root from
  // giving NaN.
  return -c * (std::sqrt(std::max(0.f, 1 - u * u)) - 1) + b;
}
float CircOut(float t, float b, float c, float d) {
  const float u = t / d - 1;
  return c * std::sqrt(std::max(0.f, 1 - u * u)) + b;
}
float CircInOut(float t, float b, float c, float d) {
  float u = t / (d / 2);
  if (u < 1) return -c / 2 * (std::sqrt(std::max(0.f, 1 - u * u)) - 1) + b;
  u -= 2;
  return c / 2 * (std::sqrt(std::max(0.f, 1 - u * u)) + 1) + b;
}

float ElasticIn(float t, float b, float c, float d) {
  if (t == 0) return b;
  float u = t / d;
  if (u == 1) return b + c;
  // The wave's period is 0.3 of the duration. Shifting by a quarter period makes the sine -1 when
  // `u` reaches 0, so the swing ends on b + c.
  const float p = d * 0.3f, s = p / 4;
  u -= 1;
  return -(c * std::pow(2.f, 10 * u) * std::sin((u * d - s) * (2 * kPi) / p)) + b;
}
float ElasticOut(float t, float b, float c, float d) {
  if (t == 0) return b;
  const float u = t / d;
  if (u == 1) return b + c;
  const float p = d * 0.3f, s = p / 4;
  return c * std::pow(2.f, -10 * u) * std::sin((u * d - s) * (2 * kPi) / p) + c + b;
}
float ElasticInOut(float t, float b, float c, float d) {
  if (t == 0) return b;
  float u = t / (d / 2);
  if (u == 2) return b + c;
  const float p = d * (0.3f * 1.5f), s = p / 4;
  // Now -1 to 1, with the middle at 0, where the sine is -1 and the value b + c / 2.
  u -= 1;
  if (u < 0) return -0.5f * (c * std::pow(2.f, 10 * u) * std::sin((u * d - s) * (2 * kPi) / p)) + b;
  return c * std::pow(2.f, -10 * u) * std::sin((u * d - s) * (2 * kPi) / p) * 0.5f + c + b;
}

float BackIn(float t, float b, float c, float d) {
  const float u = t / d;
  // Negative until `u` is about 0.63, so the value first backs away from the target: at u 0.5 it
  // is about 0.088 * c before `b`. BackOut overshoots the end by the same amount.
  return c * u * u * ((kBack + 1) * u - kBack) + b;
}
float BackOut(float t, float b, float c, float d) {
  const float u = t / d - 1;
  return c * (u * u * ((kBack + 1) * u + kBack) + 1) + b;
}
float BackInOut(float t, float b, float c, float d) {
  const float s = kBack * 1.525f;
  float u = t / (d / 2);
  if (u < 1) return c / 2 * (u * u * ((s + 1) * u - s)) + b;
  u -= 2;
  return c / 2 * (u * u * ((s + 1) * u + s) + 2) + b;
}

float BounceOut(float t, float b, float c, float d) {
  float u = t / d;
  if (u < 1 / 2.75f) return c * (7.5625f * u * u) + b;
  if (u < 2 / 2.75f) {
    u -= 1.5f / 2.75f;
    return c * (7.5625f * u * u + 0.75f) + b;
  }
  if (u < 2.5f / 2.75f) {
    u -= 2.25f / 2.75f;
    return c * (7.5625f * u * u + 0.9375f) + b;
  }
  u -= 2.625f / 2.75f;
  return c * (7.5625f * u * u + 0.984375f) + b;
}
// BounceOut played backward and turned over, so the small bounces come first.
float BounceIn(float t, float b, float c, float d) { return c - BounceOut(d - t, 0, c, d) + b; }
float BounceInOut(float t, float b, float c, float d) {
  if (t < d / 2) return BounceIn(t * 2, 0, c, d) * 0.5f + b;
  return BounceOut(t * 2 - d, 0, c, d) * 0.5f + c * 0.5f + b;
}

/// The out curve over the first half, then the in curve over the second.
template <Method Out, Method In>
float OutIn(float t, float b, float c, float d) {
  // For a quadratic with b 0, c 100 and d 2, t 0.5 gives 37.5 and t 1.5 gives 62.5; the halves
  // meet at 50.
  if (t < d / 2) return Out(t * 2, b, c / 2, d);
  return In(t * 2 - d, b + c / 2, c / 2, d);
}

template <Method In, Method Out, Method InOut>
constexpr std::array<Method, 4> Family() {
  // This order must match the groups of four in Ease.
  return {In, Out, InOut, OutIn<Out, In>};
}

}  // namespace

const std::array<Method, kCount>& methods() {
  static const std::array<Method, kCount> table = [] {
    // The rows must follow Ease as well, since nothing but position ties a curve to its name.
    const std::array<std::array<Method, 4>, 10> families{Family<PowerIn<2>, PowerOut<2>, PowerInOut<2>>(),
                                                         Family<PowerIn<3>, PowerOut<3>, PowerInOut<3>>(),
                                                         Family<PowerIn<4>, PowerOut<4>, PowerInOut<4>>(),
                                                         Family<PowerIn<5>, PowerOut<5>, PowerInOut<5>>(),
                                                         Family<SineIn, SineOut, SineInOut>(),
                                                         Family<ExpoIn, ExpoOut, ExpoInOut>(),
                                                         Family<CircIn, CircOut, CircInOut>(),
                                                         Family<ElasticIn, ElasticOut, ElasticInOut>(),
                                                         Family<BackIn, BackOut, BackInOut>(),
                                                         Family<BounceIn, BounceOut, BounceInOut>()};
    std::array<Method, kCount> all{Linear};
    for (int family = 0; family < 10; ++family) {
      // Slot 0 is Linear. Family 4, kind 2 lands in 1 + 16 + 2 = 19, which is EaseInOutSine.
      for (int kind = 0; kind < 4; ++kind) all[1 + family * 4 + kind] = families[family][kind];
    }
    return all;
  }();
  return table;
}

}  // namespace vornly::runner::Equations
