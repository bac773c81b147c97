#pragma once

#include <vector>

#include "engine/core/color.h"

namespace vornly {

/// A value over time: cubic pieces between keys, held flat beyond the first and the last.
struct Curve {
  struct Key {
    float time = 0, value = 0;
    float in_tangent = 0, out_tangent = 0;
    float in_weight = 1 / 3.f, out_weight = 1 / 3.f;  // how far along its piece each tangent reaches

    bool operator==(const Key&) const = default;
  };

  std::vector<Key> keys;  // in order of time

  static Curve Constant(float value) { return {{{0, value}, {1, value}}}; }
  /// These two run from time 0 to time 1.
  static Curve Linear(float from, float to);
  static Curve EaseInOut(float from, float to) { return {{{0, from}, {1, to}}}; }
  /// Passes smoothly through (time, value) points and never overshoots them.
  static Curve Through(const std::vector<Vec2>& points);

  /// 0 when there are no keys.
  float Evaluate(float time) const;
  bool operator==(const Curve&) const = default;
};

/// A colour over time, blended evenly between keys.
struct Gradient {
  struct Key {
    float time = 0;
    Color color;
  };

  std::vector<Key> keys;  // in order of time

  /// White when there are no keys.
  Color Evaluate(float time) const;
};

}  // namespace vornly
