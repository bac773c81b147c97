/*
 * Checks rays, sphere casts, overlaps and closest points against colliders. Queries are asked
 * straight after the scene is changed, with no frame run between, so they must see each change by
 * themselves. Expected values follow from the shapes' sizes and places.
 */
#include "engine/core/random.h"
#include "engine/physics/physics_test.h"

namespace vornly::testing {
namespace {

using ::testing::ElementsAre;
using Queries = EngineTest;

TEST_F(Queries, RaysHitEveryShapeFromOutsideOnly) {
  // The indices give one triangle of the base, so the ray can meet the apex only if the convex
  // shape is built from the points.
  MeshData pyramid{.positions = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 1, 0}},
                   .indices = {0, 1, 2}};
  // A scale of -4 makes the unit box 4 high, with its top at 2, and must not turn it inside out.
  At({0, 0, 0}).SetLocalScale({1, -4, 1}).Add<BoxCollider>();
  At({10, 0, 0}).SetLocalScale(2).Add<SphereCollider>().SetCenter({0, 0.25f, 0});
  At({20, 0, 0}).Add<CapsuleCollider>().SetHeight(3);
  At({30, 0, 0}).Add<CapsuleCollider>().SetAxis(CapsuleCollider::Axis::Z);
  At({40, -0.5f, 0}).Add<MeshCollider>().SetMesh(std::make_shared<MeshData>(pyramid)).SetConvex(true);
  At({50, 0.25f, 0}).Add<MeshCollider>().SetMesh(GridMesh(4));

  for (const Vec3 top :
       {Vec3{0, 2, 0}, {10, 1.5f, 0}, {20, 1.5f, 0}, {30, 0.5f, 0.3f}, {40, 0.5f, 0}, {50, 0.25f, 0}}) {
    SCOPED_TRACE(top.x);
    // The direction is 3 long, but the distance is still measured in world units: 5.
    const auto hit = Physics::RayCast({top + kUp * 5.f, {0, -3, 0}});
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(top));
    EXPECT_NEAR(hit->distance, 5, 1e-4);
    EXPECT_GT(hit->normal.y, 0.7f);
    EXPECT_FALSE(Physics::RayCast({top + kUp * 5.f, -kUp}, 4.99f));
    // From just below the top neither direction may hit: solids are not seen from inside, nor the
    // mesh from behind.
    EXPECT_FALSE(Physics::RayCast({top - kUp * 0.1f, kUp}));
    EXPECT_FALSE(Physics::RayCast({top - kUp * 0.1f, -kUp}));
    const auto ball = Physics::SphereCast({top + kUp * 5.f, -kUp}, 0.5f, 10);
    ASSERT_TRUE(ball);
    // The ball touches when its centre is still one radius away: 5 - 0.5.
    EXPECT_NEAR(ball->distance, 4.5f, 2e-3);
    EXPECT_FALSE(Physics::SphereCast({top, -kUp}, 0.5f, 10));
  }
}

TEST_F(Queries, SeeChangesAtOnce) {
  const Ray down{{0, 10, 0}, -kUp};
  Object& parent = At(kZero);
  BoxCollider& box = parent.AddChild("Box").Add<BoxCollider>();
  EXPECT_FLOAT_EQ(Physics::RayCast(down)->point.y, 0.5f);
  parent.Move(kUp);
  box.SetSize(Vec3{4});
  // The parent is at 1 and half the box is 2, so the top is at 3.
  EXPECT_FLOAT_EQ(Physics::RayCast(down)->point.y, 3);
  box.SetEnabled(false);
  // Moved while disabled; once enabled again the box must be found in its new place, at 2 + 2.
  parent.Move(kUp);
  EXPECT_FALSE(Physics::RayCast(down));
  box.SetEnabled(true);
  EXPECT_FLOAT_EQ(Physics::RayCast(down)->point.y, 4);
  // A position that is not a number hides the box from queries, but must do no lasting harm to
  // them.
  parent.SetPosition({NAN, 0, 0});
  EXPECT_FALSE(Physics::RayCast(down));
  parent.SetPosition(kZero);
  EXPECT_TRUE(Physics::RayCast(down));
  parent.DestroyNow();
  EXPECT_FALSE(Physics::RayCast(down));
}

TEST_F(Queries, FilterByLayerAndTrigger) {
  AddBlock({0, 0, 0}, kOne, "Solid");
  AddBlock({0, 2, 0}, kOne, "Trigger").SetTrigger(true);
  AddBlock({0, 4, 0}, kOne, "Hidden").object().SetLayer(kIgnoreCastsLayer);
  const auto names = [](QueryFilter filter) {
    std::vector<std::string> list;
    for (const Hit& hit : Physics::RayCastAll({{0, 10, 0}, -kUp}, 20, filter))
      list.push_back(hit.object().name);
    return list;
  };
  // Hits come nearest first from above. The default filter sees triggers and skips the hidden
  // layer; the second one does the opposite.
  EXPECT_THAT(names({}), ElementsAre("Trigger", "Solid"));
  EXPECT_THAT(names({kAllLayers, Triggers::Ignore}), ElementsAre("Hidden", "Solid"));
}

TEST_F(Queries, OverlapsAndClosestPointsFollowTheTrueShape) {
  BoxCollider& diamond = AddBlock(kZero, Vec3{2});
  diamond.object().SetRotation(Euler(0, 45, 0));
  // The turned face is 1 from the centre along the diagonal and the point about 1.7, a gap of 0.7
  // between the two radii.
  EXPECT_THAT(Physics::OverlapSphere({1.2f, 0, 1.2f}, 0.6f), ::testing::IsEmpty());
  EXPECT_THAT(Physics::OverlapSphere({1.2f, 0, 1.2f}, 0.8f), ElementsAre(&diamond));
  // This box's near corner is 1.13 out, inside the diamond's bounding box but beyond its face.
  EXPECT_THAT(Physics::OverlapBox(Bounds::Around({1.3f, 0, 1.3f}, kOne)), ::testing::IsEmpty());
  EXPECT_THAT(Physics::OverlapBox(Bounds::Around(kZero, Vec3{0.1f})), ElementsAre(&diamond));
  EXPECT_THAT(diamond.ClosestPoint({5, 0, 0}), IsNear({std::sqrt(2.f), 0, 0}));
  // A point already inside is its own closest point.
  EXPECT_EQ(diamond.ClosestPoint({0.2f, 0.3f, 0}), Vec3(0.2f, 0.3f, 0));
}

TEST_F(Queries, StayAccurateOnAVeryLargeFloor) {
  AddFloor(1000);
  Random random(1);
  for (int i = 0; i < 2000; ++i) {
    // The lowest start leaves a gap of 0.01 under the ball; any lower than 0.3 and it would begin
    // in contact and report no hit.
    const Vec3 from{random.Range(-490.f, 490.f), random.Range(0.31f, 2.f), random.Range(-490.f, 490.f)};
    const auto hit = Physics::SphereCast({from, -kUp}, 0.3f, 3);
    ASSERT_TRUE(hit);
    ASSERT_NEAR(hit->distance, from.y - 0.3f, 2e-3);
    ASSERT_THAT(hit->normal, IsNear(kUp, 4e-3f));
  }
}

}  // namespace
}  // namespace vornly::testing
