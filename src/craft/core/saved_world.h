#pragma once

#include "craft/core/save/player_data.h"

namespace vornly::QuarrowEngine {

/// Makes the active scene's saved objects, and puts the players and their pets in place.
void RestoreSavedWorld(PlayerData& data);

/// One frame of spoiling, wearing, expiring and growing back, at `game_speed` game hours a second.
void AgeSavedWorld(PlayerData& data, float game_speed);

}  // namespace vornly::QuarrowEngine
