/*
 * Checks path finding and walking agents on a mesh built from the physics scenery. The fixture
 * lays out floor, wall and pond, and the tests then ask for paths, sample points or let two agents
 * change sides.
 */
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/physics_test.h"

namespace vornly::testing {
namespace {

/// A floor of several tiles, with a long wall across the middle and a walled-in pond.
class Nav : public EngineTest {
 protected:
  Nav() {
    AddFloor(60);
    AddBlock({0, 1, 0}, {20, 2, 1}, "Wall");
    AddBlock({-20, 2, 20}, {10, 6, 10}, "Pond");
    // Mist and Cart each span the whole floor. If a trigger or a body counted as solid scenery,
    // they would cut it in two and no path could cross.
    AddBlock({0, 1, 10}, {60, 2, 1}, "Mist").SetTrigger(true);
    AddBlock({0, 1, -10}, {60, 2, 1}, "Cart").object().Add<RigidBody>().SetKinematic(true);
    // Built last, so that all the scenery is there to be taken in.
    At(kZero).Add<NavSurface>().Build();
  }
};

TEST_F(Nav, PathsGoAroundSolidSceneryOnly) {
  const NavPath path = Navigation::FindPath({1, 0, -25}, {1, 0, 25});
  ASSERT_TRUE(path.complete);
  EXPECT_THAT(path.corners.front(), IsNear({1, 0, -25}, 0.25f));
  EXPECT_THAT(path.corners.back(), IsNear({1, 0, 25}, 0.25f));
  float length = 0;
  for (size_t i = 1; i < path.corners.size(); ++i) {
    const Vec3 leg = path.corners[i] - path.corners[i - 1];
    length += Length(leg);
    const auto hit = Physics::SphereCast({path.corners[i - 1] + kUp, leg}, 0.25f, Length(leg),
                                         {.triggers = Triggers::Ignore});
    EXPECT_TRUE(!hit || hit->object().name == "Cart");
  }
  // Straight across is 50. Round the wall's end at x = 10 it is at least twice the root of 9² +
  // 25², about 53, so 58 leaves room for clearance but not for a needless detour.
  EXPECT_LT(length, 58);
}

TEST_F(Nav, SaysWhatCannotBeReached) {
  const NavPath partial = Navigation::FindPath({5, 0, 20}, {-20, 0, 20});
  EXPECT_FALSE(partial.complete);
  // The pond's sides are 5 from its centre, so the partial path must end close beside it.
  EXPECT_LT(Distance(partial.corners.back(), {-20, 0, 20}), 9);
  EXPECT_TRUE(Navigation::FindPath(kRight, {100, 0, 0}).corners.empty());
  EXPECT_FALSE(Navigation::Sample({40, 0, 0}, 5));
  // The floor ends at x = 30: 40 is out of reach of a radius of 5, while 32 is not, and lands a
  // little inside the edge.
  EXPECT_THAT(*Navigation::Sample({32, 0, 0}, 5), IsNear({29.2f, 0, 0}, 0.6f));
}

TEST_F(Nav, AgentsWalkStopAndPassEachOther) {
  NavAgent &a = At({0, 0, -5}).Add<NavAgent>(), &b = At({0, 0, 5}).Add<NavAgent>();
  ASSERT_TRUE(a.IsOnMesh());
  ASSERT_TRUE(a.SetDestination({0, 0, 6}) && b.SetDestination({0, 0, -6}));
  // The ends are 11 apart in a straight line, so more than 20 shows the way round the wall is
  // measured.
  EXPECT_GT(a.RemainingDistance(), 20);
  a.stopped = b.stopped = true;
  RunSeconds(1);
  EXPECT_EQ(a.object().position(), Vec3(0, 0, -5));

  a.stopped = b.stopped = false;
  float closest = 99;
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames();
    closest = std::min(closest, Distance(a.object().position(), b.object().position()));
  }
  EXPECT_GT(closest, 0.6f);
  EXPECT_THAT(a.object().position(), IsNear({0, 0, 6}, 0.15f));
  EXPECT_NEAR(a.object().position().y, 0, 1e-3);
  EXPECT_EQ(a.RemainingDistance(), 0);
  EXPECT_EQ(b.RemainingDistance(), 0);
}

}  // namespace
}  // namespace vornly::testing
