/*
 * Reads back what the renderer is about to draw and checks which strands are in it and in what
 * order. DrawnBy joins the indirect arguments with the index and vertex buffers, and the other
 * helpers work on that copy. It holds the state after the last Step, so it must be taken again
 * after the camera or the body moves.
 */
#include "fur_test.h"

namespace vornly::testing {
namespace {

// A card has 5 rows of 2 vertices, and two triangles between one row and the next.
constexpr int kCardVertices = 10, kCardTriangles = 8;

struct Drawn {
  std::vector<uint32_t> indices;  // those the indirect draw takes
  std::vector<fur::FurMeshVertex> vertices;
};

Drawn DrawnBy(const fur::FurRenderer& fur) {
  const auto arguments = fur.cullAndSortController()->RenderMeshArguments().Read<uint32_t>();
  std::vector<uint32_t> indices = fur.furIndexBuffer().Read<uint32_t>();
  // The first argument is the index count. What lies beyond it in the buffer is not drawn and must
  // not be counted.
  indices.resize(std::min<size_t>(arguments[0], indices.size()));
  return {indices, fur.furMeshBuffer().Read<fur::FurMeshVertex>()};
}

float DistanceOf(const Drawn& drawn, size_t triangle, Vec3 eye) {
  Vec3 middle{};
  // Takes the middle of the three corners, so a triangle has one distance however it is turned.
  for (int corner = 0; corner < 3; ++corner)
    middle += drawn.vertices[drawn.indices[3 * triangle + corner]].position;
  return Distance(middle / 3.f, eye);
}

/// Triangles drawn for each strand.
std::map<uint32_t, int> TrianglesByStrand(const Drawn& drawn) {
  std::map<uint32_t, int> strands;
  // The vertices of a strand lie together, so the first index of a triangle is enough: 23 / 10 is
  // strand 2.
  for (size_t i = 0; i < drawn.indices.size(); i += 3) ++strands[drawn.indices[i] / kCardVertices];
  return strands;
}

Object& TheCamera() { return Camera::Main()->object(); }

TEST_F(FurTest, SortedTrianglesRunFromFarToNearAsTheProcessorWouldSortThem) {
  auto& fur =
      Grow(Coat(100), [](fur::FurRenderer& fur) { fur.furRendererSettings.isAlphaSortingEnabled = true; });
  TheCamera().SetPosition({1.2f, 0.7f, 1.5f}).LookAt(kZero);
  Step(fur, 12);

  const Drawn drawn = DrawnBy(fur);
  // Nothing may be dropped here: 100 strands of 8 triangles give 2,400 indices.
  ASSERT_EQ(drawn.indices.size(), 100u * kCardTriangles * 3);
  const Vec3 eye = TheCamera().position();
  std::vector<float> distances, expected;
  for (size_t t = 0; t < drawn.indices.size() / 3; ++t) distances.push_back(DistanceOf(drawn, t, eye));
  expected = distances;
  std::ranges::sort(expected, std::greater<>());
  // Compares distances rather than triangles, so two that are equally far may come in either
  // order. Both lists hold the same computed values, which is why exact equality works.
  EXPECT_EQ(distances, expected);
}

TEST_F(FurTest, EachStepOfDetailKeepsWholeStrandsAndFewerFarOff) {
  auto& fur =
      Grow(Coat(100), [](fur::FurRenderer& fur) { fur.furRendererSettings.isFrustumCullingEnabled = true; });
  struct Case {
    float distance;
    const char* name;
    int least, most;  // strands kept of 100
  };
  // The numbers kept are given as ranges and not as exact counts for the two farther steps.
  for (const Case& step : {Case{5, "LOD 1", 100, 100}, Case{15, "LOD 2", 20, 48}, Case{25, "LOD 3", 4, 22}}) {
    TheCamera().SetPosition({0, 0, step.distance});
    Step(fur, 2);
    EXPECT_EQ(fur.activeLodName, step.name);
    const std::map<uint32_t, int> strands = TrianglesByStrand(DrawnBy(fur));
    EXPECT_GE(static_cast<int>(strands.size()), step.least) << step.name;
    EXPECT_LE(static_cast<int>(strands.size()), step.most) << step.name;
    // Strands are dropped whole: one that is left with only some of its triangles fails here.
    for (const auto& [strand, triangles] : strands) EXPECT_EQ(triangles, kCardTriangles) << strand;
  }

  TheCamera().SetPosition({0, 0, 1001});
  Step(fur, 2);
  EXPECT_EQ(fur.activeLodName, "Culled");
}

// A far step neither builds nor moves the strands it leaves out; back at a nearer one, every strand is built
// on the body where it now stands.
TEST_F(FurTest, AStepOfDetailBuildsOnlyTheStrandsItDraws) {
  auto& fur =
      Grow(Coat(100), [](fur::FurRenderer& fur) { fur.furRendererSettings.isFrustumCullingEnabled = true; });
  TheCamera().SetPosition({0, 0, 15});
  Step(fur, 12);  // past the first frames, which build every strand
  ASSERT_EQ(fur.activeLodName, "LOD 2");
  // Moved while the far step is active, so the move shows in the vertices of the strands that are
  // built, and the others keep their old height.
  fur.object().SetPosition({0, 1, 0});
  Step(fur, 2);

  const Drawn drawn = DrawnBy(fur);
  const std::map<uint32_t, int> kept = TrianglesByStrand(drawn);
  ASSERT_GT(kept.size(), 10u);
  ASSERT_LT(kept.size(), 60u);
  // The first vertex of a card is at its root.
  const auto root = [&](uint32_t strand) { return drawn.vertices[strand * kCardVertices].position.y; };
  // Checks both ways: a drawn strand has its root raised by about 1, and one left out still has it
  // below 0.5.
  for (uint32_t strand = 0; strand < 100; ++strand)
    EXPECT_EQ(root(strand) > 0.5f, kept.contains(strand)) << "strand " << strand << " at " << root(strand);

  // The camera rises with the body, so it is 5 away again and the nearest step applies.
  TheCamera().SetPosition({0, 1, 5});
  Step(fur, 2);
  ASSERT_EQ(fur.activeLodName, "LOD 1");
  const Drawn near = DrawnBy(fur);
  EXPECT_EQ(TrianglesByStrand(near).size(), 100u);
  for (uint32_t strand = 0; strand < 100; ++strand)
    EXPECT_GT(near.vertices[strand * kCardVertices].position.y, 0.5f) << strand;
}

TEST_F(FurTest, WhatIsOutOfViewOrBehindTheBodyIsDropped) {
  auto& fur =
      Grow(Coat(100), [](fur::FurRenderer& fur) { fur.furRendererSettings.isFrustumCullingEnabled = true; });
  Step(fur, 2);
  // Shows first that the whole coat is in view, so that the empty results below come from the
  // camera's move.
  EXPECT_EQ(TrianglesByStrand(DrawnBy(fur)).size(), 100u);

  TheCamera().SetPosition({0.f, 0, 3}).LookAt({0, 0, 6});  // looking away
  Step(fur, 2);
  EXPECT_TRUE(DrawnBy(fur).indices.empty());

  TheCamera().SetPosition({0, 0, -3}).LookAt(kZero);  // the strands grow on the other side of the wall
  Step(fur, 2);
  EXPECT_TRUE(DrawnBy(fur).indices.empty());
}

TEST(CullAndSortTest, WorkSpillsIntoASecondDimensionAndTheSortTakesItsSteps) {
  // A group takes 256 items and a row holds 1024 groups. 524,288 items need 2,048 groups, so two
  // rows; 1,000 items need 3.9, rounded up to 4.
  EXPECT_EQ(fur::calcWorkSize(2 * 262144), IVec3(1024, 2, 1));
  EXPECT_EQ(fur::calcWorkSize(262144), IVec3(1024, 1, 1));
  EXPECT_EQ(fur::calcWorkSize(1000), IVec3(4, 1, 1));
}

}  // namespace
}  // namespace vornly::testing
