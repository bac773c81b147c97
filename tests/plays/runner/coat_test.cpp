/*
 * Checks how many strands of fur are drawn, and at which level of detail, on the screens that show
 * the runner.
 */
#include "drive/targets.h"
#include "fur/fur_renderer.h"
#include "plays/play_test.h"

namespace vornly::testing {
namespace {

class RunnerCoatTest : public PlayTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // PlayTest turns drawing off in its own constructor, which runs first. Strands are counted per
  // drawn frame, so without this the test that expects none would prove nothing.
  RunnerCoatTest() { options.draw = true; }
};

TEST_P(RunnerCoatTest, TheChosenAnimalWearsItsCoat) {
  Launch(GetParam());
  Wait(1);
  EXPECT_GE(fur::FurRenderer::StrandsInLatestFrame(), 5000);
}

TEST_F(PlayTest, OnTheRoadTheRunnersCoatThinsOutSooner) {
  options.draw = true;
  Launch("Scene_OneWayRoad");
  Wait(1);
  const std::vector<Object*> coats = drive::FindActive("Fur");
  ASSERT_EQ(coats.size(), 1u);
  EXPECT_EQ(coats[0]->Get<fur::FurRenderer>()->activeLodName, "LOD 2");
}

TEST_P(RunnerCoatTest, BelowShaderLevel45ThePlainModelShows) {
  // Has to be set before Launch, which hands the options to the driver.
  options.game.engine.shader_level = 40;
  Launch(GetParam());
  Wait(1);
  EXPECT_EQ(fur::FurRenderer::StrandsInLatestFrame(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, RunnerCoatTest, ::testing::Values("SelectScene", "Scene_OneWayRoad"));

}  // namespace
}  // namespace vornly::testing
