#pragma once

namespace vornly::content {

/// Where the player picks one of the thirty animals.
inline constexpr char kAnimalChoiceScene[] = "AnimalChoice";
void RegisterAnimalChoice();

}  // namespace vornly::content
