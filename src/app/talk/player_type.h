#pragma once

#include <array>
#include <string_view>

namespace vornly::app {

/// The numbers are stored in the settings, and the first 25 order the family's apps.
enum class PlayerType {
  // clang-format off
  Fox, Cat, Bear, Chicken, Cow, Crocodile, Deer, Dog, Elephant, Frog,
  Giraffe, Gorilla, Hippo, Horse, Lemur, Lion, Monkey, Moose, Owl, Pig,
  Rabbit, Rat, Sheep, Toucan, Turtle, Bull, Tiger, Coyote, Hamster, Mandrill,
  // clang-format on
};

inline constexpr std::array<std::string_view, 30> kAnimalNames{
    "Fox",      "Cat",   "Bear",    "Chicken", "Cow",     "Crocodile", "Deer",  "Dog",
    "Elephant", "Frog",  "Giraffe", "Gorilla", "Hippo",   "Horse",     "Lemur", "Lion",
    "Monkey",   "Moose", "Owl",     "Pig",     "Rabbit",  "Rat",       "Sheep", "Toucan",
    "Turtle",   "Bull",  "Tiger",   "Coyote",  "Hamster", "Mandrill"};

constexpr std::string_view NameOf(PlayerType animal) { return kAnimalNames[static_cast<size_t>(animal)]; }

}  // namespace vornly::app
