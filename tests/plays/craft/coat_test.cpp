#include "fur/fur_renderer.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

// Seen from the camera's height, the player's coat takes its thinnest step of detail; a device too simple for
// fur shows the plain model.
TEST_F(CraftPlayTest, ThePlayerWearsItsCoatThinnedOut) {
  options.draw = true;
  Launch("Meadow");
  Wait(1);
  const auto* coat = Player().object().GetInChildren<fur::FurRenderer>();
  ASSERT_TRUE(coat);
  EXPECT_EQ(coat->activeLodName, "LOD 3");
  EXPECT_GE(fur::FurRenderer::StrandsInLatestFrame(), 5000);
}

TEST_F(CraftPlayTest, BelowShaderLevel45ThePlayerIsPlain) {
  options.game.engine.shader_level = 40;
  Launch("Meadow");
  Wait(1);
  EXPECT_EQ(fur::FurRenderer::StrandsInLatestFrame(), 0);
  EXPECT_TRUE(Player().object().GetInChildren<SkinnedMeshRenderer>());
}

}  // namespace
}  // namespace vornly::testing
