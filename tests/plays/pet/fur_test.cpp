#include "fur/fur_renderer.h"
#include "plays/play_test.h"
#include "support/heap.h"

namespace vornly::testing {
namespace {

class PetFurTest : public PlayTest {
 protected:
  PetFurTest() {
    options.draw = true;
    options.game.engine.validate = true;
  }
};

TEST_F(PetFurTest, TheFoxWearsItsCoatThroughASwipe) {
  Launch("MainScene");
  Wait(1);
  EXPECT_TRUE(IsActive("Fur"));
  EXPECT_GE(fur::FurRenderer::StrandsInLatestFrame(), 5000);
  Play("drag 0.3 0.55 0.7 0.5 0.3\nwait 0.5\n");
  EXPECT_GE(fur::FurRenderer::StrandsInLatestFrame(), 5000);
}

// Every frame culls and moves the coat anew; a driver that compiled a kernel again each time grew by
// megabytes a second here.
TEST_F(PetFurTest, FrameAfterFrameTheCoatTakesNoMoreMemory) {
  Launch("MainScene");
  Wait(2);
  const size_t warm = HeapBytes();
  Wait(4);
  EXPECT_LT(static_cast<double>(HeapBytes()) - static_cast<double>(warm), 8 << 20);
}

TEST_F(PetFurTest, TheFamilyWearTheirCoats) {
  Launch("MainScene");
  Wait(1);
  Play("tap Family\nwait 1\ntap Next\nwait 1\n");
  EXPECT_TRUE(IsActive("Bear/Fur"));
  EXPECT_GT(fur::FurRenderer::StrandsInLatestFrame(), 1000);
}

TEST_F(PetFurTest, BelowShaderLevel45ThePlainModelShows) {
  options.game.engine.shader_level = 40;
  Launch("MainScene");
  Wait(1);
  EXPECT_FALSE(IsActive("Fur"));
  EXPECT_TRUE(IsActive("Body"));
  EXPECT_EQ(fur::FurRenderer::StrandsInLatestFrame(), 0);
}

}  // namespace
}  // namespace vornly::testing
