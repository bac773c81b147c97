/*
 * Grows strands on a ball or beside one and checks the distance field against the exact distance
 * to a sphere, then the strands against the body. Hairy builds the ball, its coat and its one
 * bone, and takes the motion settings, so tests differ only in these. Nodes and field are read
 * back after the steps have run.
 */
#include "fur/grooming/points_on_mesh_job.h"
#include "fur_test.h"

namespace vornly::testing {
namespace {

constexpr float kRadius = 0.6f;

class DistanceFieldTest : public FurTest {
 protected:
  fur::FurRenderer& Hairy(fur::VerletSimulationSettings motion) {
    const MeshData ball = BallMesh(kRadius);
    auto placed = fur::PointsOnMeshJob::execute({.mesh = ball, .distanceBetweenStrands = 0.08f});
    fur::FurContainer coat;
    fur::HairStrandLayer& layer = coat.layerStrandsList.emplace_back();
    layer.cardMeshProperties.moveCurve = Curve::Constant(1);  // every row but the root swings freely
    // Taken by value, since the placed strand is reshaped before it goes into the layer.
    for (fur::HairStrand strand : placed->createdHairStrands) {
      strand.scale = {1, 2.5f, 0.3f};  // 0.3 long
      strand.bend = {0, 0, 1, 1};
      layer.layerHairStrands.push_back(strand);
    }
    Object& body = Object::Create("Ball");
    bone = Ref(body.AddChild("Bone"));
    body.Add<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& skin) {
      skin.SetMesh(Mesh::Create(ball));
      skin.bones = {{bone}};
    });
    return body.Add<fur::FurRenderer>([&](fur::FurRenderer& fur) {
      // The layer above is a reference into the coat, so the coat is moved out only after the
      // strands are in.
      fur.furContainer = std::make_shared<const fur::FurContainer>(std::move(coat));
      fur.furRendererSettings.verletSimulationSettings = motion;
    });
  }
};

TEST_F(DistanceFieldTest, TheFieldOfASphereIsItsTrueDistanceWithinACell) {
  auto& fur = Hairy({.sdfColliderResolution = 12});
  Step(fur, 1);
  const fur::SdfGrid& grid = fur.sdfCollider()->grid();
  const auto field = fur.sdfCollider()->sdf().Read<float>();
  int near = 0;
  for (int z = 0; z < grid.cells.z; ++z) {
    for (int y = 0; y < grid.cells.y; ++y) {
      for (int x = 0; x < grid.cells.x; ++x) {
        // Half a cell is added because a value belongs to the middle of its cell, while the origin
        // is the grid's corner.
        const Vec3 center = grid.origin + (Vec3(x, y, z) + 0.5f) * grid.cellSize;
        const float truth = Length(center) - kRadius;
        // Only cells within one and a half cells of the surface are held to the true distance.
        if (std::abs(truth) > 1.5f * grid.cellSize) continue;
        // x runs fastest, then y, then z.
        const float kept = field[(z * grid.cells.y + y) * grid.cells.x + x];
        ASSERT_NEAR(kept, truth, grid.cellSize) << x << " " << y << " " << z;
        ++near;
      }
    }
  }
  // Without this, a grid that lies away from the surface would pass with no cell checked.
  EXPECT_GT(near, 500);
}

TEST_F(DistanceFieldTest, StrandsThatDroopEndUpOutsideTheBody) {
  // No stiffness and strong gravity, so that only the collision keeps the strands out of the ball.
  auto& fur =
      Hairy({.gravity = {0, -20, 0}, .stiffnessRoot = 0, .stiffnessTip = 0, .sdfColliderResolution = 20});
  Step(fur, 120);
  const auto nodes = fur.simulation()->nodes().Read<std::array<Vec4, 4>>();
  int inside_by_much = 0;
  for (size_t i = 0; i < nodes.size(); ++i) {
    // A strand has 5 nodes, the root first.
    if (i % 5 == 0) continue;  // roots lie on the skin
    // Counts nodes nearer the middle than 0.59, which lets them sink 0.01 into the skin.
    inside_by_much += Length(Vec3(nodes[i][0])) < kRadius - 0.01f;
  }
  EXPECT_EQ(inside_by_much, 0);

  // Without the field, the same strands fall through.
  auto& bare =
      Hairy({.gravity = {0, -20, 0}, .stiffnessRoot = 0, .stiffnessTip = 0, .collideWithSourceMesh = false});
  Step(bare, 120);
  int fallen = 0;
  for (const auto& node : bare.simulation()->nodes().Read<std::array<Vec4, 4>>()) {
    fallen += Length(Vec3(node[0])) < kRadius - 0.01f;
  }
  // Shows that the zero above is the field's doing. Roots need no skipping here, as they lie at
  // 0.6 and are not counted.
  EXPECT_GT(fallen, 10);
}

TEST_F(FurTest, StrandsStayOutOfOtherMeshesThatCollide) {
  fur::SDFCollider& collider = BallAmongStrands();
  auto& fur = Grow(Coat(100), [&](fur::FurRenderer& fur) {
    fur.furRendererSettings.verletSimulationSettings =
        fur::VerletSimulationSettings{.stiffnessRoot = 0, .stiffnessTip = 0};
    fur.sdfColliders = {collider};
  });
  for (int i = 0; i < 30; ++i) {
    RunFrames(1);
    // The collider's field is brought up to date before the fur, so the strands meet it as it is
    // in this frame.
    collider.updateSDF();
    fur.updateAndRenderFur();
  }
  ExpectAroundBall(Rows(fur), kRows + 1, collider);
}

}  // namespace
}  // namespace vornly::testing
