/*
 * Checks a character that is moved by explicit steps and not by forces. The fixture puts a walker
 * on a floor, Walk repeats one step with a slight downward press, and the tests compare where it
 * ends up and whether it is grounded.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/physics_test.h"

namespace vornly::testing {
namespace {

using ::testing::Contains;

class Controller : public EngineTest {
 protected:
  Controller() {
    AddFloor();
    controller.SetCenter(kUp);
  }

  /// Pressed to the ground, as by gravity.
  Vec3 Walk(Vec3 step, int count) {
    for (int i = 0; i < count; ++i) controller.Move(step - kUp * 0.05f);
    return walker.position();
  }

  // These three initialise in order, each using the walker, and all before the constructor's body
  // runs.
  Object& walker = At(kZero, "Walker");
  CharacterController& controller = walker.Add<CharacterController>();
  Witness& witness = walker.Add<Witness>();
};

TEST_F(Controller, LandsAndSlidesAlongWalls) {
  AddBlock({0, 1, 3}, {40, 2, 1}, "Wall");
  // The shield is wider than the controller but belongs to the same object, so it must not hold it
  // off: the wall's face at 2.5 less a radius of 0.5 gives z = 2, not 1.8.
  walker.AddChild("Shield", kUp).Add<SphereCollider>().SetRadius(0.7f);
  controller.Move(kUp);
  EXPECT_FALSE(controller.is_grounded());
  EXPECT_THAT(Walk({0.1f, 0, 0.1f}, 50), IsNear({5, 0, 2}, 0.03f));
  EXPECT_TRUE(controller.is_grounded());
  EXPECT_THAT(witness.events, Contains("hit Wall"));
}

TEST_F(Controller, ClimbsOnlyLowLedgesAndGentleSlopes) {
  struct Case {
    float height, tilt, pace;
    bool passes;
  };
  float x = 0;
  for (const Case c : {Case{0.25f, 0, 0.05f, true},
                       {0.25f, 0, 0.4f, true},
                       {0.45f, 0, 0.05f, false},
                       {0.6f, 0, 0.4f, false},
                       {0, 30, 0.05f, true},
                       {0, 30, 0.4f, true},
                       {0, 60, 0.05f, false},
                       {0, 60, 0.4f, false}}) {
    // Moves on to a fresh strip for each case; the blocks are 4 wide and 10 apart, so they never
    // touch.
    SCOPED_TRACE(x += 10);
    At({x, c.height, 2})
        .SetRotation(Euler(-c.tilt, 0, 0))
        .Add<BoxCollider>()
        .SetSize({4, 2, 20})
        .SetCenter({0, -1, 10});
    walker.SetPosition({x, 0, 0});
    // Every pace covers 8 in total: 160 steps of 0.05 or 20 of 0.4.
    const Vec3 end = Walk({0, 0, c.pace}, RoundToInt(8 / c.pace));
    EXPECT_NEAR(end.z, c.passes ? 8 : 1.7f, 0.4f);
    EXPECT_EQ(end.y > 0.2f, c.passes);
    EXPECT_TRUE(controller.is_grounded());
  }
}

TEST_F(Controller, KeepsItsPaceOverAMeshFarFromTheOrigin) {
  At({0, 5, 20000}).Add<MeshCollider>().SetMesh(GridMesh(60));
  walker.SetPosition({0.2f, 5, 19975});
  for (int i = 1; i <= 100; ++i) {
    // Checked at each step, so that one snag on a triangle's edge is caught where it happens.
    ASSERT_THAT(Walk({0, 0, 0.5f}, 1), IsNear({0.2f, 5, 19975 + i * 0.5f}, 0.05f));
    ASSERT_TRUE(controller.is_grounded());
  }
}

TEST_F(Controller, DucksUnderABarAndSetsOffTriggers) {
  AddBlock({0, 1.6f, 3}, {4, 1, 0.2f}, "Bar");
  AddBlock({0, 0.5f, 6}, kOne, "Coin").SetTrigger(true);
  EXPECT_LT(Walk({0, 0, 0.3f}, 20).z, 2.5f);
  // The bar's underside is at 1.1. Halving the centre along with the height keeps the feet on the
  // ground.
  controller.SetHeight(1).SetCenter(kUp * 0.5f);
  EXPECT_GT(Walk({0, 0, 0.3f}, 12).z, 5.9f);
  RunFrames(2);
  EXPECT_THAT(witness.events, Contains("enter Coin"));
}

}  // namespace
}  // namespace vornly::testing
