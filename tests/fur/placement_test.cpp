/*
 * Runs PointsOnMeshJob over small made-up meshes and checks the strands it places: their spacing,
 * mask, grooms, clump links and cancelling. A job is either run in place by execute, or started
 * and then collected with TakeResult, whose result may be empty and is tested before use. A strand
 * holds no position of its own, only three vertex indices and the weights between them, so a root
 * can be found only with the mesh that the job was given.
 */
#include "engine/core/log.h"
#include "fur/grooming/points_on_mesh_job.h"
#include "support/log_capture.h"

namespace vornly::fur {
namespace {

/// A bumpy sheet of `n` by `n` quads, one unit across, uvs across it.
MeshData Sheet(int n) {
  MeshData sheet;
  for (int y = 0; y <= n; ++y) {
    for (int x = 0; x <= n; ++x) {
      // The cast comes before the division: in whole numbers x / n would be 0 for every column but
      // the last.
      const float u = static_cast<float>(x) / n, v = static_cast<float>(y) / n;
      sheet.positions.push_back({u, 0.05f * std::sin(u * 7) * std::cos(v * 5), v});
      sheet.uvs.push_back({u, v});
    }
  }
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // A row holds n + 1 vertices, so b is the vertex one row below a. In Sheet(6) the first quad
      // has a = 0 and b = 7, which gives the triangle 0, 7, 1 that the groom test names by hand.
      const uint32_t a = y * (n + 1) + x, b = a + n + 1;
      sheet.indices.insert(sheet.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  return sheet;
}

Vec3 RootOf(const HairStrand& strand, const MeshData& mesh) {
  return Barycentric::interpolateV3(mesh.positions[static_cast<int>(strand.triangles.x)],
                                    mesh.positions[static_cast<int>(strand.triangles.y)],
                                    mesh.positions[static_cast<int>(strand.triangles.z)],
                                    strand.barycentricCoordinates);
}

TEST(PlacementTest, ThreadedPlacementRepeatsExactlyAndKeepsItsSpacing) {
  const PlacementInput input{.mesh = Sheet(12), .distanceBetweenStrands = 0.04f, .layerIndex = 1};
  PointsOnMeshJob first(input), second(input);
  // Both jobs are started before either is collected, so they can run side by side and must still
  // agree strand for strand.
  first.start();
  second.start();
  const auto a = first.TakeResult(), b = second.TakeResult();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->createdHairStrands, b->createdHairStrands);
  // The pair check below would pass on an empty list, so a good number of strands is asked for
  // first.
  ASSERT_GT(a->createdHairStrands.size(), 200u);

  std::vector<Vec3> roots;
  for (const HairStrand& strand : a->createdHairStrands) roots.push_back(RootOf(strand, input.mesh));
  for (size_t i = 0; i < roots.size(); ++i) {
    // Starting at i + 1 takes each pair once and never measures a root against itself.
    for (size_t j = i + 1; j < roots.size(); ++j)
      ASSERT_GT(Distance(roots[i], roots[j]), 0.04f) << i << " " << j;
  }
  const HairStrand& strand = a->createdHairStrands.front();
  EXPECT_NEAR(
      strand.barycentricCoordinates.x + strand.barycentricCoordinates.y + strand.barycentricCoordinates.z, 1,
      1e-5f);
  // 0 would already mean the first guide, so a strand without one carries -1.
  EXPECT_EQ(strand.clumpIndices, -1);
  EXPECT_EQ(*a->createdStrandGrooms.front(), StrandGroom::zero());

  // Only the layer index differs from the first input, so two layers on one mesh must not put
  // their strands in the same places.
  const PlacementInput other_layer{.mesh = input.mesh, .distanceBetweenStrands = 0.04f, .layerIndex = 2};
  EXPECT_NE(PointsOnMeshJob::execute(other_layer)->createdHairStrands, a->createdHairStrands);

  // Guides placed on a worker link the strands given to them there, as the main thread would.
  PointsOnMeshJob guides({.mesh = input.mesh,
                          .distanceBetweenStrands = 0.3f,
                          .isClumpJob = true,
                          .linkTargets = a->createdHairStrands});
  guides.start();
  const auto placed = guides.TakeResult();
  ASSERT_TRUE(placed);
  // Linking writes clumpIndices into the strands it is given, so it works on a copy here.
  std::vector<HairStrand> expected = a->createdHairStrands;
  LinkToClumpGuides(expected, placed->createdHairStrands, input.mesh);
  ASSERT_EQ(placed->linkedClumpIndices.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(placed->linkedClumpIndices[i], expected[i].clumpIndices);
}

TEST(PlacementTest, StrandsGrowOnlyWhereTheMaskIsBright) {
  Bitmap mask = Bitmap::Filled(8, 8, kBlack);
  for (int y = 0; y < 8; ++y) {
    // Columns 0 to 3 of 8 cover u from 0 to 4 / 8, hence the limit of 0.5 below.
    for (int x = 0; x < 4; ++x) mask.at(x, y) = {255, 0, 0, 255};  // the left half
  }
  const auto placed =
      PointsOnMeshJob::execute({.mesh = Sheet(12), .distanceBetweenStrands = 0.04f, .mask = mask});
  ASSERT_GT(placed->createdHairStrands.size(), 50u);
  for (const HairStrand& strand : placed->createdHairStrands) EXPECT_LT(strand.uv.x, 0.5f + 1e-4f);
}

TEST(PlacementTest, NewStrandsInheritTheNearestGroomAndGuidesCopyIt) {
  const MeshData sheet = Sheet(6);
  const auto left = std::make_shared<const StrandGroom>(StrandGroom{.raise = 0.2f, .isErased = 1});
  const auto right = std::make_shared<const StrandGroom>(StrandGroom{.raise = 0.9f});
  PlacementInput input{.mesh = sheet, .distanceBetweenStrands = 0.05f};
  // A weight of 1 on one corner puts the root right on that vertex: 0 for the first strand, 6 for
  // the second. They are a full unit apart, so the circles of 0.2 below cannot meet.
  input.existingHairStrands = {{.triangles = {0, 7, 1}, .barycentricCoordinates = {1, 0, 0}},
                               {.triangles = {5, 12, 6}, .barycentricCoordinates = {0, 0, 1}}};
  input.existingGrooms = {left, right};
  const auto strands = PointsOnMeshJob::execute(input);
  for (size_t i = 0; i < strands->createdHairStrands.size(); ++i) {
    // Near one of them, within the search's reach; farther off the first is taken.
    const Vec3 root = RootOf(strands->createdHairStrands[i], sheet);
    // Grooms are matched to strands by index, and comparing shared pointers asks for the very same
    // object, not an equal one.
    if (Distance(root, sheet.positions[0]) < 0.2f) {
      EXPECT_EQ(strands->createdStrandGrooms[i], left);  // shared
    }
    if (Distance(root, sheet.positions[6]) < 0.2f) {
      EXPECT_EQ(strands->createdStrandGrooms[i], right);
    }
  }
  input.isClumpJob = true;
  const auto guides = PointsOnMeshJob::execute(input);
  EXPECT_NE(guides->createdStrandGrooms.front(), left);
  EXPECT_EQ(guides->createdStrandGrooms.front()->isErased, 0);  // a copy is never erased
}

TEST(PlacementTest, GridSizesAreMultiplesOfTen) {
  // 37.3 goes up to 40, 4 gives 10 and not 0, and 250 is held at 100.
  EXPECT_EQ(getGridSize(37.3f, 1), 40);
  EXPECT_EQ(getGridSize(4, 1), 10);
  EXPECT_EQ(getGridSize(250, 1), 100);
}

TEST(PlacementTest, BadMeshesAndSpacingsPlaceNothingWrongAndNeverHang) {
  testing::LogCapture log;
  MeshData broken = Sheet(2);
  // Vertices 3 and 4 are neighbours in the middle row of the 3 by 3, so every triangle that uses
  // both collapses.
  broken.positions[4] = broken.positions[3];                         // triangles with no area
  broken.indices.insert(broken.indices.end(), {0, 0, 0, 1, 2, 99});  // and indices past the end
  for (Vec2& uv : broken.uvs) uv = uv * 3.f - 1.f;                   // uvs outside 0..1
  const Bitmap mask = Bitmap::Filled(4, 4, Color{1, 0, 0});
  const auto placed =
      PointsOnMeshJob::execute({.mesh = broken, .distanceBetweenStrands = 0.05f, .mask = mask});
  ASSERT_FALSE(placed->createdHairStrands.empty());
  for (const HairStrand& strand : placed->createdHairStrands) {
    // Weights worked out by dividing by an area of 0 would show up here as NaN.
    EXPECT_FALSE(glm::any(glm::isnan(strand.barycentricCoordinates)));
  }

  MeshData flat = Sheet(3);
  // A level sheet has bounds of no height, and must get strands all the same.
  for (Vec3& point : flat.positions) point.y = 0;
  EXPECT_FALSE(
      PointsOnMeshJob::execute({.mesh = flat, .distanceBetweenStrands = 0.1f})->createdHairStrands.empty());
  EXPECT_TRUE(
      PointsOnMeshJob::execute({.mesh = flat, .distanceBetweenStrands = 0})->createdHairStrands.empty());
  // The count covers the whole test so far, so the earlier runs must not have logged this line
  // either.
  EXPECT_EQ(log.Count("spacing above 0"), 1);
  EXPECT_TRUE(
      PointsOnMeshJob::execute({.mesh = {}, .distanceBetweenStrands = 0.1f})->createdHairStrands.empty());
}

TEST(PlacementTest, ThreadedCancellingInstallsNothingAndDestructionJoins) {
  // 7200 triangles at so fine a spacing give the job plenty to do when cancel comes. The last
  // block never collects its job: the temporary dies at the end of the statement, so its
  // destructor alone must deal with the work under way.
  PointsOnMeshJob job({.mesh = Sheet(60), .distanceBetweenStrands = 0.001f});
  job.start();
  job.cancel();
  EXPECT_FALSE(job.TakeResult());
  { PointsOnMeshJob({.mesh = Sheet(60), .distanceBetweenStrands = 0.001f}).start(); }
}

}  // namespace
}  // namespace vornly::fur
