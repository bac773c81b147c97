#include <climits>

#include "engine/gpu/device.h"
#include "plays/play_test.h"
#include "support/heap.h"

namespace vornly::testing {
namespace {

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
    driver->figures().ForgetFrameTimes();  // the driver's own record of frames would grow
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
  const size_t warm_heap = HeapBytes();
  // A scene left behind stays through every later round, while what a frame draws comes and goes with what
  // is on screen (the sky's random hour among it): the least of the last rounds must keep under the mark.
  Gpu::LiveObjects last{INT_MAX, INT_MAX, SIZE_MAX};
  for (int i = 0; i < 15; ++i) {
    round();
    if (i < 12) continue;
    const Gpu::LiveObjects now = Gpu::CountLiveObjects();
    last = {std::min(last.buffers, now.buffers), std::min(last.textures, now.textures),
            std::min(last.bytes, now.bytes)};
  }
  EXPECT_LE(last.buffers, warm.buffers);
  EXPECT_LE(last.textures, warm.textures);
  EXPECT_LE(last.bytes, warm.bytes);
  // Caches of what is drawn (words, shapes) may still take a little; a scene left behind would take far more.
  EXPECT_LT(static_cast<double>(HeapBytes()) - static_cast<double>(warm_heap), 16 << 20);
}

}  // namespace
}  // namespace vornly::testing
