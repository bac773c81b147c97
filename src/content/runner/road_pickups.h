#pragma once

#include "engine/scene/template.h"

namespace vornly::content {

/// The coin rows on the ground, the sky rows of a flight, in the order the director draws them.
inline const std::vector<std::string> kCoinRows{"Runner/Rows/Line0", "Runner/Rows/Line1",
                                                "Runner/Rows/Line2", "Runner/Rows/Weave",
                                                "Runner/Rows/Hop",   "Runner/Rows/Either"};
inline const std::vector<std::string> kSkyRows{"Runner/SkyRows/Line0", "Runner/SkyRows/Line1",
                                               "Runner/SkyRows/Line2", "Runner/SkyRows/Weave"};
inline const std::vector<std::string> kPowerUps{"Runner/Power/Magnet", "Runner/Power/Multiplier",
                                                "Runner/Power/JetPack", "Runner/Power/Shoe",
                                                "Runner/Power/Balls"};

}  // namespace vornly::content
