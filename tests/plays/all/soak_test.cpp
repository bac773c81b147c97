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
  // What is alive at a moment varies a little with what is on screen: the most seen while warming up is the
  // mark that later rounds must keep under.
  Gpu::LiveObjects warm;
  for (int i = 0; i < 5; ++i) {
    round();
    const Gpu::LiveObjects now = Gpu::CountLiveObjects();
    warm = {std::max(warm.buffers, now.buffers), std::max(warm.textures, now.textures),
            std::max(warm.bytes, now.bytes)};
  }
  const long warm_kilobytes = ResidentKilobytes();
  for (int i = 0; i < 15; ++i) round();

  const Gpu::LiveObjects last = Gpu::CountLiveObjects();
  EXPECT_LE(last.buffers, warm.buffers);
  EXPECT_LE(last.textures, warm.textures);
  EXPECT_LE(last.bytes, warm.bytes);
  EXPECT_LT(ResidentKilobytes() - warm_kilobytes, 32 * 1024);
}

}  // namespace
}  // namespace vornly::testing
