/*
 * Declares the puzzle's two scene registrations and the game's background colour.
 */
#pragma once

#include "engine/core/color.h"

namespace vornly::content {

inline constexpr Color kPuzzleCloth = Color::Hex(0x74C9E8);

void RegisterPuzzleMenu();
void RegisterPuzzleGame();

}  // namespace vornly::content
