#pragma once

#include <optional>
#include <string_view>

namespace vornly {

// clang-format off
/// By their place on the keyboard. Letters and digits each run in order.
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Left, Right, Up, Down,
  Space, Return, Escape, Backspace, Tab,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

enum class MouseButton { Left, Right, Middle, Count };

enum class GamepadButton {
  South, East, West, North, LeftBumper, RightBumper, Menu, Left, Right, Up, Down, Count
};
// clang-format on

/// Sticks run from -1 to 1 with +y up.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, Count };

/// "W", "7", "Space", "LeftShift", in either case.
std::optional<Key> KeyNamed(std::string_view name);

inline Key DigitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::Digit0) + digit); }

}  // namespace vornly
