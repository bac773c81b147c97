#pragma once

#include <string_view>

namespace vornly::runner {

/// Tags are tested by what they contain, so that "ObstacleTrain" is an obstacle too.
inline bool TagHas(std::string_view tag, std::string_view part) {
  return tag.find(part) != std::string_view::npos;
}

inline constexpr char kPlayerTag[] = "Player";
inline constexpr char kCoinTag[] = "Coin";
inline constexpr char kObstacleTag[] = "Obstacle";
inline constexpr char kDirectorTag[] = "GameController";

}  // namespace vornly::runner
