/*
 * Holds the fixed table of the three roads, built on the first call and handed out by reference
 * after that; each road's name also forms the names of its obstacle templates.
 */
#include "content/runner/road_style.h"

namespace vornly::content {
namespace {

std::vector<std::string> TableOf(const std::string& road) {
  std::vector<std::string> table{""};
  // The order must follow ObstacleKind, whose values index this table: kPot is 6, and entry 6 is
  // Pot.
  for (const char* kind : {"JumpOver", "RollUnder", "Blocker", "MovingBlocker", "Barrel", "Pot", "Pad"})
    table.push_back(fmt::format("Runner/{}/{}", road, kind));
  return table;
}

}  // namespace

const std::array<RoadStyle, 3>& RoadStyles() {
  static const std::array<RoadStyle, 3> roads{{
      {"Scene_TrainWayRunner_Block", "Rail", "Runner/RailBlock", Color::Hex(0x5AB4F0), Color::Hex(0xCDE9F7),
       Color::Hex(0xB6C8DC), Color::Hex(0xB5A48C), 0.012f, TableOf("Rail")},
      {"Scene_OneWayRoadForest", "Forest", "Runner/ForestBlock", Color::Hex(0x7CC4E8), Color::Hex(0xD8EED2),
       Color::Hex(0xB4D0BC), Color::Hex(0x8C9A6E), 0.016f, TableOf("Forest")},
      {"Scene_OneWayRoad", "Town", "Runner/TownBlock", Color::Hex(0xF2A97A), Color::Hex(0xFBE3C8),
       Color::Hex(0xD8C0B8), Color::Hex(0xB09880), 0.011f, TableOf("Town")},
  }};
  return roads;
}

}  // namespace vornly::content
