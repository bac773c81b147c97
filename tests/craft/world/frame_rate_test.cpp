/*
 * Runs a frame meter at the tests' steady frame time and checks its smoothed average and its
 * label.
 */
#include "craft/world/effects/frame_rate.h"

#include "engine/host/screen.h"
#include "engine/scene/find.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace vornly::testing {
namespace {

using QuarrowEngine::FrameRate;

class FrameRateTest : public EngineTest {};

TEST_F(FrameRateTest, ALineAtTheTopReadsTheSmoothedFrameTimeAndRate) {
  auto& meter = Object::Create("Meter").Add<FrameRate>();
  // Each frame leaves four fifths of the gap, and 0.8 to the 60th power is about 0.0000015, far
  // within the tolerance.
  RunFrames(60);
  EXPECT_NEAR(meter.average_delta, kFrame, 1e-4f) << "a fifth of the way each frame comes close";
  const Text& label = *Ref(FindInScene<Text>());
  EXPECT_EQ(label.text, "22.2 ms (45 fps)");
  EXPECT_FLOAT_EQ(label.font_size, static_cast<float>(Screen::Height() / 50) / Canvas::PixelsPerUnit());
  EXPECT_EQ(label.alignment, Anchor::kTopLeft);
}

}  // namespace
}  // namespace vornly::testing
