#include "app/walk/character_move_controller.h"
#include "drive/targets.h"
#include "engine/scene/find.h"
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

std::string LodOf(const Object& animal) {
  const auto* coat = animal.GetInChildren<fur::FurRenderer>();
  return coat ? coat->activeLodName : "no coat";
}

/// Of the one active object of that name.
std::string LodOf(std::string_view animal) {
  const std::vector<Object*> found = drive::FindActive(animal);
  return found.size() == 1 ? LodOf(*found[0]) : fmt::format("{} of {}", found.size(), animal);
}

// The friends met on the path and the little ones roaming the meadow wear their coats too, thinner than the
// pet's at the same distance, and none far off.
TEST_F(PetFurTest, InWalkModeTheOthersWearCoatsThatThinSooner) {
  Launch("MainScene");
  Play("wait 1\ntap Walk\nwait 2\n");
  Object& pet = FindInScene<app::CharacterMoveController>(Search::All)->object();
  const std::vector<Object*> bears = drive::FindActive("Bear_2");
  ASSERT_EQ(bears.size(), 1u);
  const Object& bear = *bears[0];
  const Vec3 toward = Normalized(Flattened(bear.position() - pet.position()));
  pet.SetPosition(bear.position() - toward * 2.5f + kUp * 0.2f).SetRotation(LookRotation(toward));
  Wait(1.5f);
  EXPECT_EQ(LodOf(pet), "LOD 2") << "the walking camera stands farther off than the talking one";
  EXPECT_THAT(LodOf(bear), ::testing::StartsWith("LOD"));
  EXPECT_GT(LodOf(bear), LodOf(pet)) << "a coat beside the pet's is a thinner step of it";
  for (const char* wanderer : {"Rabbit", "Sheep", "Deer"}) {
    EXPECT_THAT(LodOf(wanderer), ::testing::AnyOf(::testing::StartsWith("LOD"), "Culled")) << wanderer;
  }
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
