/*
 * Checks the data behind a coat without an engine or a renderer: the index list made from the
 * layers, the shape of a card, the steps of detail and the saved form. LayerOf makes layers with a
 * given number of strands, and those tests that need more set it on the result.
 */
#include "fur/fur_container.h"

#include "support/log_capture.h"

namespace vornly::fur {
namespace {

using ::testing::ElementsAre;

HairStrandLayer LayerOf(int strands) {
  HairStrandLayer layer;
  for (int i = 0; i < strands; ++i) {
    // The u differs from strand to strand, so a mixed-up order would show when strands are
    // compared.
    layer.layerHairStrands.push_back(
        {.uv = {0.1f * i, 0.5f}, .triangles = {0, 1, 2}, .barycentricCoordinates = {0.2f, 0.3f, 0.5f}});
  }
  return layer;
}

TEST(FurContainerTest, EachStrandIsACopyOfItsLayersCardAfterTheLayersBeforeIt) {
  FurContainer fur;
  fur.layerStrandsList = {LayerOf(3), LayerOf(2)};
  // Two rows of quads fewer than in the first layer, so this card has 6 vertices and 12 indices
  // instead of 10 and 24.
  fur.layerStrandsList[1].cardMeshProperties.cardSubdivisionsY = 2;
  const std::vector<uint32_t> indices = fur.TriangleIndexArray();

  ASSERT_EQ(indices.size(), 72u + 2 * 12);
  EXPECT_THAT(std::vector(indices.begin(), indices.begin() + 6), ElementsAre(0, 2, 1, 1, 2, 3));
  // The second card begins after 24 indices and repeats the first with 10 added to each one.
  EXPECT_THAT(std::vector(indices.begin() + 24, indices.begin() + 30), ElementsAre(10, 12, 11, 11, 12, 13));
  EXPECT_EQ(indices[72], 30u);  // the second layer starts after 3 cards of 10 vertices
  EXPECT_EQ(fur.getCombinedVerticesCount(), 30 + 2 * 6);
  // An empty coat counts as 1 vertex, not 0.
  EXPECT_EQ(FurContainer{}.getCombinedVerticesCount(), 1);
  // An index past the last layer still gives an answer, here the second layer's 2 strands.
  EXPECT_EQ(fur.getLayerStrandsCount(7), 2);
}

TEST(FurContainerTest, TheCardRunsFromRootToTipAndNarrows) {
  const MeshData card = CardMeshProperties{}.CreateHairCard();
  ASSERT_EQ(card.vertex_count(), 10);
  EXPECT_FLOAT_EQ(card.positions[8].y, CardMeshProperties::CARD_MESH_HEIGHT);
  EXPECT_NEAR(card.positions[0].z, -CardMeshProperties::CARD_MESH_WIDTH / 2, 1e-5f);
  // Vertices come in pairs from the root up, so 8 and 9 are the tip, and both lie on the middle
  // line.
  EXPECT_NEAR(card.positions[9].z, 0, 1e-4f);  // the default shape comes to a point
  EXPECT_EQ(card.colors[0].r, 0);              // the root follows no motion
  EXPECT_FLOAT_EQ(card.colors[9].r, 1);
  EXPECT_EQ(card.uvs[9], Vec2(0.5f, 0.5f));
}

TEST(FurContainerTest, NewAssetsHaveThreeStepsOfDetailAnEmptiedOneGetsThemBackAndSetOnesAreKept) {
  FurContainer fur;
  const auto defaults =
      ElementsAre(FurLodProperties{1, 1, 0}, FurLodProperties{2, 3, 10}, FurLodProperties{4, 8, 20});
  EXPECT_THAT(fur.furLods, defaults);
  fur.furLods.clear();
  fur.initLods();
  EXPECT_THAT(fur.furLods, defaults);
  // The defaults are filled in only when the list is empty, so one step set by hand stays the only
  // one.
  fur.furLods = {{3, 2, 1}};
  fur.initLods();
  EXPECT_EQ(fur.furLods.size(), 1u);
  EXPECT_EQ(FurContainer::Deserialize(fur.Serialize())->furLods, fur.furLods);
}

TEST(FurContainerTest, AFileComesBackAsItWasAndADamagedOneIsRefused) {
  testing::LogCapture log;
  FurContainer fur;
  fur.layerStrandsList = {LayerOf(4)};
  fur.layerStrandsList[0].layerHairStrands[2].scale = {1, 0.3f, 0.2f};
  fur.layerStrandsList[0].clumpsModifiers.push_back(
      {.clumps = {HairStrand{.clumpIndices = 0}}, .attractionCurve = Curve::Linear(1, 0)});
  fur.initLods();
  const std::string bytes = fur.Serialize();

  const std::optional<FurContainer> back = FurContainer::Deserialize(bytes);
  // Stops the test here if reading failed, as the lines below look into the value.
  ASSERT_TRUE(back);
  EXPECT_EQ(back->id, fur.id);
  EXPECT_EQ(back->layerStrandsList[0].layerHairStrands, fur.layerStrandsList[0].layerHairStrands);
  EXPECT_EQ(back->layerStrandsList[0].clumpsModifiers[0].attractionCurve, Curve::Linear(1, 0));

  // In turn: the end cut off, too short for the first four bytes, those four bytes changed, and
  // one byte too many at the end.
  for (const std::string& damaged :
       {bytes.substr(0, bytes.size() - 5), bytes.substr(0, 3), "PNG\x89" + bytes.substr(4), bytes + "x"}) {
    EXPECT_FALSE(FurContainer::Deserialize(damaged));
  }
  std::string huge = bytes;
  huge[4] = 9;  // the version's first byte  // another version
  EXPECT_FALSE(FurContainer::Deserialize(huge));
  EXPECT_GE(log.Count("truncated"), 1);
  // The number refused is named in the log, once for the single file that has it.
  EXPECT_EQ(log.Count("version 9"), 1);
}

TEST(FurContainerTest, PowersOfTwoAndTheScaleFarthestFromOne) {
  // Zero gives 1, and a number that is already a power of two stays as it is.
  EXPECT_EQ(nextPowerOf2(0), 1);
  EXPECT_EQ(nextPowerOf2(5), 8);
  EXPECT_EQ(nextPowerOf2(4), 4);
  EXPECT_EQ(nextPowerOf2(1000), 1024);
  // Distance counts on both sides of 1: 0.5 is 0.5 away and beats 1.2, but 0.9 is only 0.1 away
  // and loses to it.
  EXPECT_EQ(getValueFurthestFromOne({0.5f, 1, 1.2f}), 0.5f);
  EXPECT_EQ(getValueFurthestFromOne({0.9f, 1, 1.2f}), 1.2f);
}

}  // namespace
}  // namespace vornly::fur
