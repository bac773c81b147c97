/*
 * Lets the autopilot run each road with several seeds and expects it to last the full two minutes.
 * The seed goes into the options before Start, because the launch reads them; a failure names
 * road, seed and place so that the run can be repeated.
 */
#include "plays/runner/road_test.h"
#include "runner/track/game_controller.h"

namespace vornly::testing {
namespace {

class Autopilot : public RoadTest, public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(Autopilot, SeesTheObstaclesAndSurvivesTwoMinutes) {
  const auto [road, seed] = GetParam();
  options.game.engine.seed = seed;
  Start(road);
  const float survived = RunFor(120);
  const auto& player = Player();
  EXPECT_EQ(survived, 120) << road << " with seed " << seed << " at z " << player.object().position().z
                           << ", lane " << static_cast<int>(player.currentLane) << ", by "
                           << (player.lastHitObj ? player.lastHitObj->name : "breakables");
  EXPECT_GT(Player().object().position().z, 2400) << "it kept running";
}

INSTANTIATE_TEST_SUITE_P(Roads, Autopilot,
                         ::testing::Combine(::testing::ValuesIn(kRoads), ::testing::Range(1, 9)));

}  // namespace
}  // namespace vornly::testing
