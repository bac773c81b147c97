#include "plays/play_test.h"
#include "support/heap.h"

namespace vornly::testing {
namespace {

class DrawingMemoryTest : public PlayTest, public ::testing::WithParamInterface<const char*> {};

// Frame after frame a scene draws the same things. A shader that the software driver compiles again at every
// dispatch (a branch or a loop that hangs on uniforms alone) grew the game by tens of megabytes a second.
TEST_P(DrawingMemoryTest, FrameAfterFrameTakesNoMoreMemory) {
  options.draw = true;
  Launch(GetParam());
  Wait(2);
  const size_t warm = HeapBytes();
  Wait(3);
  EXPECT_LT(static_cast<double>(HeapBytes()) - static_cast<double>(warm), 8 << 20);
}

INSTANTIATE_TEST_SUITE_P(, DrawingMemoryTest,
                         ::testing::Values("MainScene", "MainScene2", "SelectScene",
                                           "Scene_TrainWayRunner_Block", "Scene_OneWayRoadForest",
                                           "Scene_OneWayRoad", "Meadow"));

}  // namespace
}  // namespace vornly::testing
