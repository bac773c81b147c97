/*
 * Checks how rigid bodies fall, rest, slide, push and report their contacts. Most tests place
 * walkers and blocks, run some simulated time and compare positions, with a Witness noting the
 * events. Several let a body come to rest first, because a change in the world must then wake it.
 */
#include "engine/physics/physics_test.h"
#include "engine/scene/scenes.h"

namespace vornly::testing {
namespace {

using ::testing::ElementsAre;
using Bodies = EngineTest;

/// An upright capsule that stands on its object's origin, with the collider on a child.
RigidBody& AddWalker(Vec3 position) {
  Object& walker = At(position, "Walker");
  walker.AddChild("Capsule", kUp).Add<CapsuleCollider>();
  return walker.Add<RigidBody>().FreezeRotation();
}

TEST_F(Bodies, FallLandRestAndFallAgainWhenTheFloorGoes) {
  Object& floor = AddFloor().object();
  RigidBody& body = AddWalker({3, 4, 5});
  Witness &ours = body.object().Add<Witness>(), &theirs = floor.Add<Witness>();
  RunSeconds(0.5f);
  EXPECT_NEAR(body.velocity().y, -4.9f, 0.25f);
  RunSeconds(2);
  EXPECT_THAT(body.object().position(), IsNear({3, 0, 5}, 0.005f));
  EXPECT_TRUE(body.is_resting());
  // Each side is given the normal that points towards itself: up for the walker, down for the
  // floor.
  EXPECT_THAT(ours.normal, IsNear(kUp, 0.01f));
  EXPECT_THAT(theirs.normal, IsNear(-kUp, 0.01f));
  floor.SetActive(false);
  RunSeconds(0.5f);
  EXPECT_LT(body.object().position().y, -0.5f);
  EXPECT_THAT(ours.events, ElementsAre("bump Floor", "part Floor"));
}

TEST_F(Bodies, CrossSeamsSmoothlyAndNeverTunnel) {
  At(kZero).Add<MeshCollider>().SetMesh(GridMesh(20));
  // The block's top is at height 0 and it begins at z = 10, where the mesh ends, so the walker
  // crosses one large seam besides those between the triangles.
  AddBlock({0, -1, 15}, {20, 2, 10});
  AddBlock({0, 1, 18}, {20, 4, 0.05f}, "Wall");
  RigidBody& body = AddWalker({0.3f, 30, -8});
  body.object().GetInChildren<Collider>()->friction = 0;
  body.SetVelocity({0, -80, 0});
  RunSeconds(1);
  for (int frame = 0; frame < 300; ++frame) {
    // The fall speed is passed through so that gravity still acts. At 90 the body covers far more
    // than the wall's 0.05 in a single step and must still be stopped.
    body.SetVelocity({0, body.velocity().y, frame < 250 ? 4 : 90});
    RunFrames();
    ASSERT_NEAR(body.object().position().y, 0, 0.004f) << "at " << body.object().position().z;
  }
  // The wall's near face is at 18 - 0.025 = 17.975, and the capsule's radius of 0.5 leaves 17.475.
  EXPECT_THAT(body.object().position(), IsNear({0.3f, 0, 17.475f}, 0.02f));
}

TEST_F(Bodies, TheLowerFrictionCounts) {
  AddFloor();
  RigidBody &rough = AddWalker(kZero), &smooth = AddWalker({5, 0, 0});
  smooth.object().GetInChildren<Collider>()->friction = 0;
  for (RigidBody* body : {&rough, &smooth}) body->AddImpulse({0, 0, 3});
  RunSeconds(1);
  // From a speed of 3, friction of about 0.6 stops a body in 9 / (2 * 9.81 * 0.6), or 0.76.
  EXPECT_NEAR(rough.object().position().z, 0.75f, 0.1f);
  EXPECT_NEAR(smooth.velocity().z, 3, 0.01f);
}

TEST_F(Bodies, ArePushedByOthersButKinematicOnesAreNot) {
  RigidBody &resting = AddWalker(kZero).SetGravity(false), &pusher = AddWalker({-2, 0, 0}).SetKinematic(true);
  RunSeconds(1);
  for (int frame = 0; frame < 60; ++frame) {
    pusher.object().Move({0.05f, 0, 0});
    RunFrames();
  }
  RunSeconds(0.5f);
  EXPECT_THAT(pusher.object().position(), IsNear({1, 0, 0}));
  // Sixty moves of 0.05 take the pusher from -2 to 1. Two radii of 0.5 put the other at 2, where
  // it must stay and not be flung on.
  EXPECT_THAT(resting.object().position(), IsNear({2, 0, 0}, 0.05f));
}

TEST_F(Bodies, TumbleToRestTheSameWayEveryTime) {
  const auto drop = [&] {
    Object& floor = AddFloor(40).object();
    std::vector<Object*> crates;
    for (int i = 0; i < 4; ++i) {
      crates.push_back(
          &AddBlock({i * 0.6f, 1 + i * 1.6f, 0}, kOne).object().SetRotation(Euler(20, i * 30, 10)));
      crates.back()->Add<RigidBody>();
    }
    // Stepping directly keeps frame timing out of the result, which is compared exactly.
    for (int step = 0; step < 400; ++step) Physics::Step();
    std::vector<Vec3> places;
    for (Object* crate : crates) places.push_back(crate->position());
    // The second drop must start in an empty world, so everything goes at once.
    for (Object* crate : crates) crate->DestroyNow();
    floor.DestroyNow();
    return places;
  };
  const std::vector<Vec3> first = drop();
  EXPECT_NEAR(first[0].y, 0.5f, 0.02f);
  EXPECT_EQ(first, drop());
}

TEST_F(Bodies, TriggersReportToBothSidesWhenOneHasABody) {
  Witness& zone = AddBlock(kUp, Vec3{2}, "Zone").SetTrigger(true).object().Add<Witness>();
  // Scenery stands inside the zone too, but neither has a body, so the zone must not report it.
  AddBlock(kUp, kOne, "Scenery");
  RigidBody& body = AddWalker({5, 0, 0}).SetKinematic(true);
  Witness& walker = body.object().Add<Witness>();
  // A disabled listener still hears its events, as the last expectation shows.
  walker.SetEnabled(false);
  RunFrames(2);
  body.object().SetPosition(kZero);
  RunSeconds(1);
  // One second holds about 50 physics steps: the first is the enter, the others are stays.
  EXPECT_NEAR(zone.stays, 49, 1);
  zone.object().Move({0, 0, 9});
  RunFrames(2);
  EXPECT_THAT(zone.events, ElementsAre("enter Capsule", "exit Capsule"));
  EXPECT_THAT(walker.events, ElementsAre("enter Zone", "exit Zone"));
}

TEST_F(Bodies, AListenerThatJoinsInMidTouchHearsTheRest) {
  AddWalker(kZero).SetKinematic(true);
  Object& zone = AddBlock(kUp, Vec3{2}, "Zone").SetTrigger(true).object();
  RunFrames(3);
  Witness& late = zone.Add<Witness>();
  RunFrames(3);
  EXPECT_GE(late.stays, 3);
}

TEST_F(Bodies, AListenerMayDestroyWhatItTouches) {
  struct Eater : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override {
      other.object().DestroyNow();
      ++eaten;
    }
    int eaten = 0;
  };
  Object& walker = AddWalker(kZero).SetGravity(false).object();
  // With two colliders on the walker each block is touched twice, yet it must be eaten once: 3 in
  // all, not 6. The blocks also vanish while their contacts are being reported.
  walker.Add<SphereCollider>().SetCenter(kUp);
  Eater& eater = walker.Add<Eater>();
  for (int i = 0; i < 3; ++i) AddBlock(kUp, kOne).SetTrigger(true);
  RunFrames(3);
  EXPECT_EQ(eater.eaten, 3);
}

TEST_F(Bodies, LayersAndExceptionsKeepThingsApart) {
  Collider& floor = AddFloor();
  RigidBody &ghost = AddWalker(kZero), &exempt = AddWalker({5, 0, 0}), &plain = AddWalker({10, 0, 0});
  ghost.object().SetLayerRecursively(8);
  // All three settle on the floor first, so the new rules have to reach bodies already at rest.
  RunSeconds(1);
  Physics::SetLayersCollide(8, kDefaultLayer, false);
  Physics::IgnoreCollision(floor, *exempt.object().GetInChildren<Collider>());
  RunSeconds(1);
  EXPECT_LT(ghost.object().position().y, -3);
  EXPECT_LT(exempt.object().position().y, -3);
  EXPECT_NEAR(plain.object().position().y, 0, 0.01f);

  Scenes::Register({"Next", [] {}});
  Scenes::Load("Next");
  RunFrames();
  // Layer rules last as long as the scene: loading another restores them.
  EXPECT_TRUE(Physics::LayersCollide(kDefaultLayer, 8));
}

}  // namespace
}  // namespace vornly::testing
