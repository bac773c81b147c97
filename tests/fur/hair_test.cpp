/*
 * Checks hair made from curves, from reading and resampling them to ribbons that are simulated
 * against a skin or a collider. The later cases build a HairContainer, give it to a HairRenderer
 * in its setup callback, then alternate RunFrames() with updateAndRenderHair() so that the
 * simulation can settle before the vertices are read. Points lie strand by strand with the root
 * first, and each has two ribbon vertices whose middle is the point itself.
 */
#include "fur/hair/hair_renderer.h"
#include "fur_test.h"

namespace vornly::testing {
namespace {

using ::testing::ElementsAre;

// Three points give a strand six vertices and two segments, hence four triangles; the second
// strand repeats the pattern with 6 added. A width of 0.005 is past the knee and comes out eight
// times as large, while 0.001 is unchanged.
TEST(HairTest, RibbonsTakeTwoTrianglesASegmentAndWidthsGrowPastTheKnee) {
  EXPECT_THAT(fur::generateTriangleIndicesForStrands(3, 2),
              ElementsAre(0, 2, 1, 2, 3, 1, 2, 4, 3, 4, 5, 3, 6, 8, 7, 8, 9, 7, 8, 10, 9, 10, 11, 9));
  fur::HairContainer hair;
  hair.strandsWidth = 0.005f;
  EXPECT_FLOAT_EQ(hair.getStrandsWidth(), 0.04f);
  hair.strandsWidth = 0.001f;
  EXPECT_FLOAT_EQ(hair.getStrandsWidth(), 0.001f);
  hair.pointsPerStrand = 5;
  hair.shapeCurve = Curve::Linear(0, 1);
  EXPECT_THAT(hair.ShapeSamples(), ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
}

// Line elements count vertices from 1, or back from the latest when negative, so -1 and -3 name
// the third and the first. An index without a vertex refuses the whole text and logs it.
TEST(HairTest, CurvesComeFromObjPolylinesAndBadOnesAreRefused) {
  LogCapture log;
  const auto lines = fur::ReadObjPolylines("# two\nv 0 0 0\nv 0 1 0\nv 0 3 0\nvn 0 0 1\nl 1 2 3\nl -1 -3\n");
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 2u);
  EXPECT_THAT((*lines)[1], ElementsAre(Vec3(0, 3, 0), Vec3(0, 0, 0)));
  // The points come out evenly spaced by length, not by vertex: the curve has vertices at heights
  // 0, 1 and 3, and four samples fall at 0, 1, 2 and 3.
  EXPECT_THAT(
      fur::ResampleCurves({(*lines)[0], {Vec3(1)}}, 4),
      ElementsAre(Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(0, 2, 0), Vec3(0, 3, 0)));  // a point alone is no curve
  EXPECT_FALSE(fur::ReadObjPolylines("v 0 0 0\nl 1 7\n"));
  EXPECT_EQ(log.Count("polyline has the vertex 7"), 1);

  const auto hair = fur::HairContainer::createFromAlembicWithoutSkinning({{0, 0, 0}, {0, 1, 0}}, 2,
                                                                         {{0.1f, 0.2f}, {0.3f, 0.4f}});
  EXPECT_EQ(hair.hairStrandPoints[1].uv, Vec2(0.3f, 0.4f));  // the last point keeps its own
  EXPECT_FALSE(fur::HairContainer::Deserialize(hair.Serialize().substr(0, 40)));
  EXPECT_TRUE(fur::HairContainer::Deserialize(hair.Serialize()));
}

// Binds one curve to the wall, raises the bone by 0.3, and expects the ribbon to follow. Binding
// has to come before the bone moves, since the curve is given for the rest pose.
TEST_F(FurTest, BoundHairFollowsTheSkin) {
  auto& fur = Grow(Coat(1));  // for the body
  auto* body = fur.object().Get<SkinnedMeshRenderer>();
  const std::vector<Vec3> curve = {{0.1f, 0.1f, 0.01f}, {0.1f, 0.1f, 0.1f}, {0.2f, 0.1f, 0.2f}};
  auto hair = std::make_shared<fur::HairContainer>(fur::createFromAlembicAndSkin(curve, 3, *body));
  ASSERT_EQ(hair->hairStrandPoints.size(), 3u);
  // Distances add up along the strand: 0.09 to the second point and about 0.141 more to the tip,
  // not the straight line from the root.
  EXPECT_NEAR(hair->hairStrandPoints[2].distanceToRoot, 0.09f + Distance(curve[1], curve[2]), 1e-4f);
  hair->strandsWidth = 0.001f;
  hair->shapeCurve = Curve::Linear(1, 0.25f);

  auto& renderer = fur.object().Add<fur::HairRenderer>([&](fur::HairRenderer& renderer) {
    renderer.hairContainer = hair;
    renderer.CurrentRenderer = *body;
    // Without gravity the strand has no reason to sag, so its tip can be compared with the moved
    // curve.
    renderer.settings.verletSimulationSettings->gravity = kZero;
  });
  EXPECT_EQ(log.Count("assign all collider slots"), 0);
  bone->SetPosition({0, 0.3f, 0});
  for (int i = 0; i < 30; ++i) {
    RunFrames(1);
    renderer.updateAndRenderHair();
  }
  const auto ribbon = renderer.furMeshBuffer().Read<fur::FurMeshVertex>();
  const Vec3 root = (ribbon[0].position + ribbon[1].position) / 2.f;
  EXPECT_NEAR(Distance(root, curve[0] + Vec3(0, 0.3f, 0)), 0, 1e-3f);  // carried with the wall
  const Vec3 tip = (ribbon[4].position + ribbon[5].position) / 2.f;
  EXPECT_NEAR(Distance(tip, curve[2] + Vec3(0, 0.3f, 0)), 0, 0.02f);  // it keeps its shape, near enough
  // Thin at the tip: far under a pixel, the ribbon is wider but fades, so that it covers as much as it would.
  EXPECT_LT(ribbon[4].color.a, 0.5f);
  // Width times alpha gives the cover, which must equal the intended tip width: 0.001 scaled by
  // the shape curve's 0.25 at its end.
  EXPECT_NEAR(Distance(ribbon[4].position, ribbon[5].position) * ribbon[4].color.a, 0.001f * 0.25f, 1e-5f);
  ASSERT_TRUE(renderer.motionVectorObject());
  EXPECT_EQ(renderer.motionVectorObject()->object()->Get<fur::MotionVectorRenderer>()->vertices,
            renderer.furMeshBuffer());
}

// Lets limp strands fall over a ball, once with the field of the body's own mesh and once without.
// The second run shows that the first stays outside because of the field.
TEST_F(FurTest, HairThatDroopsStaysOutOfTheBodysField) {
  constexpr float kRadius = 0.6f;
  constexpr int kPoints = 5;
  // Straight out of the upper half of a ball, all round it, 0.3 long.
  std::vector<Vec3> curves;
  for (int ring = 1; ring <= 3; ++ring) {
    for (int side = 0; side < 12; ++side) {
      // Rings at 0.35, 0.7 and 1.05 radians from straight up, with 12 strands each, make 36
      // strands and 180 points.
      const float pitch = 0.35f * ring, yaw = glm::two_pi<float>() * side / 12;
      const Vec3 out{std::sin(pitch) * std::cos(yaw), std::cos(pitch), std::sin(pitch) * std::sin(yaw)};
      for (int i = 0; i < kPoints; ++i) curves.push_back(out * (kRadius + 0.3f * i / (kPoints - 1)));
    }
  }
  auto droop = [&](bool field) -> fur::HairRenderer& {
    Object& ball = Object::Create("Ball");
    Ref<Object> ball_bone(ball.AddChild("Bone"));
    auto& skin = ball.Add<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& renderer) {
      renderer.SetMesh(Mesh::Create(BallMesh(kRadius)));
      renderer.bones = {{ball_bone}};
    });
    auto hair = std::make_shared<fur::HairContainer>(fur::createFromAlembicAndSkin(curves, kPoints, skin));
    auto& renderer = ball.Add<fur::HairRenderer>([&](fur::HairRenderer& renderer) {
      renderer.hairContainer = hair;
      // Strong gravity and no stiffness, so that only the field can hold the strands up.
      renderer.settings.verletSimulationSettings =
          fur::VerletSimulationSettings{.gravity = {0, -20, 0},
                                        .stiffnessRoot = 0,
                                        .stiffnessTip = 0,
                                        .collideWithSourceMesh = field,
                                        .sdfColliderResolution = 20};
    });
    for (int i = 0; i < 120; ++i) {
      RunFrames(1);
      renderer.updateAndRenderHair();
    }
    return renderer;
  };
  // Counts points more than 0.01 below the surface, measuring from the origin, where the ball
  // stands. Roots are skipped because they are fixed to the skin.
  auto sunk = [&](const fur::HairRenderer& renderer) {
    const std::vector<Vec3> points = Rows(renderer);
    EXPECT_EQ(points.size(), curves.size());
    int inside = 0;
    for (size_t i = 0; i < points.size(); ++i)
      inside += i % kPoints != 0 && Length(points[i]) < kRadius - 0.01f;
    return inside;
  };
  EXPECT_EQ(sunk(droop(true)), 0);
  EXPECT_GT(sunk(droop(false)), 10);  // without the field, the same strands fall through
}

// Places strands through a separate ball and expects the simulation to push them out of it.
TEST_F(FurTest, HairStaysOutOfOtherMeshesThatCollide) {
  fur::SDFCollider& collider = BallAmongStrands();
  // Strands standing out of a wall along +z, where they are placed: some run through the ball.
  std::vector<Vec3> curves;
  for (int i = 0; i < 36; ++i) {
    // A six by six grid, 0.04 apart, centred on the ball in x and y; the integer division picks
    // the row.
    const Vec2 root{(i % 6 - 2.5f) * 0.04f + 0.05f, (i / 6 - 2.5f) * 0.04f + 0.05f};
    for (int k = 0; k < 5; ++k) curves.emplace_back(root, 0.06f * k);
  }
  // Makes sure that there is something to push out. The innermost strands, for instance, have a
  // point at z 0.18, about 0.035 from the ball's centre.
  ASSERT_GT(std::ranges::count_if(
                curves, [&](Vec3 point) { return Distance(point, collider.object().position()) < 0.09f; }),
            3);
  auto hair = std::make_shared<fur::HairContainer>(
      fur::HairContainer::createFromAlembicWithoutSkinning(curves, 5, {}));
  auto& renderer = Object::Create("Hair").Add<fur::HairRenderer>([&](fur::HairRenderer& renderer) {
    renderer.hairContainer = hair;
    // With no gravity and no stiffness, neither weight nor a pull back to shape works against the
    // collider.
    renderer.settings.verletSimulationSettings =
        fur::VerletSimulationSettings{.gravity = kZero, .stiffnessRoot = 0, .stiffnessTip = 0};
    renderer.sdfColliders = {collider};
  });
  for (int i = 0; i < 30; ++i) {
    RunFrames(1);
    // The field is updated before the hair, so that the strands collide with this frame's field.
    collider.updateSDF();
    renderer.updateAndRenderHair();
  }
  const std::vector<Vec3> points = Rows(renderer);
  ASSERT_EQ(points.size(), curves.size());
  ExpectAroundBall(points, 5, collider);
}

}  // namespace
}  // namespace vornly::testing
