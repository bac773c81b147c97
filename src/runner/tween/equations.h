#pragma once

#include <array>

#include "engine/core/math.h"

namespace vornly::runner {

/// The shapes a tween can take, in pairs of four from Quad on: in, out, in-out and out-in.
enum class Ease {
  Linear,
  EaseInQuad,
  EaseOutQuad,
  EaseInOutQuad,
  EaseOutInQuad,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseOutInCubic,
  EaseInQuart,
  EaseOutQuart,
  EaseInOutQuart,
  EaseOutInQuart,
  EaseInQuint,
  EaseOutQuint,
  EaseInOutQuint,
  EaseOutInQuint,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  EaseOutInSine,
  EaseInExpo,
  EaseOutExpo,
  EaseInOutExpo,
  EaseOutInExpo,
  EaseInCirc,
  EaseOutCirc,
  EaseInOutCirc,
  EaseOutInCirc,
  EaseInElastic,
  EaseOutElastic,
  EaseInOutElastic,
  EaseOutInElastic,
  EaseInBack,
  EaseOutBack,
  EaseInOutBack,
  EaseOutInBack,
  EaseInBounce,
  EaseOutBounce,
  EaseInOutBounce,
  EaseOutInBounce,
};

/// The easing equations: each takes the time since the start `t`, the beginning `b`, the change `c` and the
/// duration `d`, and gives the value at `t`.
namespace Equations {

using Method = float (*)(float t, float b, float c, float d);
inline constexpr int kCount = 41;

const std::array<Method, kCount>& methods();

inline float ChangeFloat(float t, float b, float c, float d, Ease ease) {
  return methods()[static_cast<int>(ease)](t, b, c, d);
}
inline Vec3 ChangeVector(float t, Vec3 begin, Vec3 change, float d, Ease ease) {
  return {ChangeFloat(t, begin.x, change.x, d, ease), ChangeFloat(t, begin.y, change.y, d, ease),
          ChangeFloat(t, begin.z, change.z, d, ease)};
}

}  // namespace Equations
}  // namespace vornly::runner
