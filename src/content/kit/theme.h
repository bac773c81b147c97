#pragma once

#include "engine/core/color.h"

namespace vornly::content::kit {

inline constexpr Color kInk = Color::Hex(0x4A3426);
inline constexpr Color kSoftInk = Color::Hex(0x8C7058);
inline constexpr Color kCream = Color::Hex(0xFFF6E5);
inline constexpr Color kSand = Color::Hex(0xF0DDBB);    // hollows in a panel
inline constexpr Color kOrange = Color::Hex(0xFF8A3D);  // the main action
inline constexpr Color kGreen = Color::Hex(0x5BBF6A);   // to confirm
inline constexpr Color kRed = Color::Hex(0xE5534B);     // danger
inline constexpr Color kSky = Color::Hex(0x58B7E8);     // the rest
inline constexpr Color kGold = Color::Hex(0xFFC93C);

inline constexpr float kCorner = 16;
inline constexpr float kSmallestText = 14;
inline constexpr float kBannerHeight = 56;  // keep clear of it wherever an advert may show

/// The same hue in shadow, for the lip of a button or the edge of its lettering.
constexpr Color Deep(Color color) {
  return Color{color.r * color.r, color.g * color.g, color.b * color.b, color.a}.Scaled(0.78f);
}

}  // namespace vornly::content::kit
