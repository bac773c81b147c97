#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace vornly {

/// An sRGB colour with straight alpha. Shading converts it to linear light.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  static Color FromLinear(Vec4 light);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Brighter or darker, with the same alpha.
  constexpr Color Scaled(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }
  Vec4 ToLinear() const;

  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace vornly
