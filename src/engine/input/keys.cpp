/*
 * Finds a key by searching a table of names that runs in the order of the enum, so the index of a
 * match is the key's value.
 */
#include "engine/input/keys.h"

#include <algorithm>
#include <cctype>

namespace vornly {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "left", "right", "up", "down",
    "space", "return", "escape", "backspace", "tab",
    "leftshift", "rightshift", "leftcontrol", "rightcontrol", "leftalt", "rightalt",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12"};
// clang-format on
static_assert(std::size(kNames) == static_cast<size_t>(Key::Count));

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  // `std::tolower` is undefined for negative values, which a plain `char` may hold.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (size_t i = 0; i < std::size(kNames); ++i) {
    // Only `name` is lowered, so the table itself must stay in lower case.
    if (std::ranges::equal(name, kNames[i], {}, lower)) return static_cast<Key>(i);
  }
  return std::nullopt;
}

}  // namespace vornly
