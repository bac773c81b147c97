#include <fstream>

#include "engine/gpu/device.h"
#include "support/play_test.h"

namespace vornly::testing {
namespace {

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  return 0;
}

using SoakTest = PlayTest;

// Once the caches are warm, going round the games again leaves nothing behind.
TEST_F(SoakTest, GoingRoundTheGamesGrowsNothing) {
  Launch();
  // Each leg ends with a drawn frame, so that what drawing makes is counted too.
  const std::vector<std::string> legs = {
      "until active Puzzle\ntap Puzzle\nuntil scene PuzzleMenu\nwait 1",
      "tap Back\nuntil scene MainScene\nuntil active Craft\ntap Craft\nuntil scene Meadow\nwait 2",
      "tap Pause\nwait 1\ntap Exit\nuntil scene MainScene\nwait 1",
  };
  const auto round = [&] {
    for (const std::string& leg : legs) {
      Play(leg);
      driver->Shot();
    }
  };
  for (int i = 0; i < 3; ++i) round();
  const Gpu::LiveObjects warm = Gpu::CountLiveObjects();
  const long warm_kilobytes = ResidentKilobytes();
  for (int i = 0; i < 17; ++i) round();

  EXPECT_EQ(Gpu::CountLiveObjects(), warm);
  EXPECT_LT(ResidentKilobytes() - warm_kilobytes, 24 * 1024);
}

}  // namespace
}  // namespace vornly::testing
