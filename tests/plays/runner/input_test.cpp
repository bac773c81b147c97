/*
 * Feeds fingers straight into the input and checks the swipes that change lanes, the on-screen
 * stick and the marker that tells when a lane is taken. Where events follow one another, a few
 * frames are run between them, so that the game sees each as a separate step. Both tests on lanes
 * clear the obstacle groups, so that the road's own obstacles do not disturb them.
 */
#include "content/kit/pieces.h"
#include "engine/input/feed.h"
#include "engine/input/virtual_axes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "plays/runner/road_test.h"
#include "runner/control/input_controller.h"
#include "runner/control/joystick.h"
#include "runner/control/lane_busy.h"
#include "runner/track/obstacle_generator.h"

namespace vornly::testing {
namespace {

using namespace runner;

TEST_F(RoadTest, ASwipeMovesOnceAndOnlyWhenItIsClear) {
  Start(kRoads[2]);
  ObstacleGenerator::Static->obstaclesGroup.clear();
  Wait(4);
  const auto lane = [] { return static_cast<int>(Player().currentLane); };
  const Vec2 middle{240, 300};
  struct Case {
    const char* what;
    std::vector<Vec2> path;  // offsets from the middle, in one press
    int lane;
  };
  // The cases run on from one another and are not reset: the first swipe leads from the middle
  // lane to 2, and the next three have to leave it there. In the last one only the first stretch
  // counts, giving 1; if every move counted, the path would go on to other lanes. The screen is
  // 480 wide, so a fifteenth is 32 and a swipe of 30 is too short.
  const Case kCases[] = {
      {"a swipe to the right", {{0, 0}, {100, 0}}, 2},
      {"past the edge", {{0, 0}, {100, 10}}, 2},
      {"exactly diagonal", {{0, 0}, {-100, 100}}, 2},
      {"shorter than a fifteenth of the width", {{0, 0}, {-30, 0}}, 2},
      {"one move for one press", {{0, 0}, {-100, 0}, {-200, 0}, {100, 0}}, 1},
  };
  for (const Case& c : kCases) {
    Input::FeedFingerDown(0, middle + c.path[0]);
    for (size_t i = 1; i < c.path.size(); ++i) {
      driver->RunFrames(2);
      Input::FeedFingerMove(0, middle + c.path[i]);
    }
    driver->RunFrames(2);
    Input::FeedFingerUp(0, middle + c.path.back());
    Wait(0.5f);
    EXPECT_EQ(lane(), c.lane) << c.what;
  }
  EXPECT_TRUE(InputController::Static->swipeRight && InputController::Static->swipeLeft);
  // The diagonal swipe went up as far as it went left, so this also shows that it was not taken
  // for a jump.
  EXPECT_FALSE(InputController::Static->swipeUp);
  driver->Drag(middle, middle + Vec2{0, 120}, 0.1f);
  Wait(0.1f);
  EXPECT_TRUE(Player().playerAnimator->IsIn("jump")) << "a swipe up jumps";
}

TEST_F(RoadTest, TheStickFeedsItsAxesWhileHeldAndLetsGo) {
  Start(kRoads[2]);
  Object& canvas = content::kit::AddCanvas("Sticks", 10);
  Element& knob =
      *content::kit::AddBox(canvas, "Knob", Centered({80, 80}, {0, -200}), kWhite).object().Get<Element>();
  knob.object().Add<Joystick>();
  Wait(0.1f);
  ASSERT_TRUE(VirtualAxes::Exists("Horizontal") && VirtualAxes::Exists("Vertical"));
  const Vec2 press = knob.ScreenCenter();
  Input::FeedFingerDown(0, press);
  driver->RunFrames(2);
  // The stick's range is 100 to each side. 150.6 is held at 100 and gives 1; 40.6 is cut to 40 and
  // gives 0.4. The knob moves by the same amounts, from (0, -200) to (100, -160).
  Input::FeedFingerMove(0, press + Vec2{150.6f, 40.6f});
  driver->RunFrames(2);
  EXPECT_EQ(VirtualAxes::Get("Horizontal"), 1) << "held past its range";
  EXPECT_FLOAT_EQ(VirtualAxes::Get("Vertical"), 0.4f) << "by whole units";
  EXPECT_EQ(knob.offset(), Vec2(100, -160));
  Input::FeedFingerUp(0, press + Vec2{150, 40});
  driver->RunFrames(2);
  EXPECT_EQ(VirtualAxes::Get("Horizontal"), 0);
  EXPECT_EQ(knob.offset(), Vec2(0, -200)) << "back where it started";
  knob.object().Get<Joystick>()->SetEnabled(false);
  // Disabling the stick has to take its axes away, not just set them to zero.
  EXPECT_FALSE(VirtualAxes::Exists("Horizontal"));
}

TEST_F(RoadTest, ALaneIsBusyForAMomentAfterAnObstacleComesIn) {
  Start(kRoads[0]);
  ObstacleGenerator::Static->obstaclesGroup.clear();
  const float z = Player().object().position().z + 40;
  Object& marker = Object::Create("LaneMarker");
  marker.SetPosition({3, 1, z});
  marker.Add<BoxCollider>().SetSize({2, 2, 4}).SetTrigger(true);
  // Kinematic and without gravity, so that the marker stays in the lane while other colliders
  // enter it.
  marker.Add<RigidBody>().SetKinematic(true).SetGravity(false);
  AddMesh(marker, nullptr);
  laneBusy& lane = marker.Add<laneBusy>();
  Wait(0.1f);
  EXPECT_FALSE(marker.Get<Renderer>()->enabled()) << "only for looking at";
  // Starts 30 units beyond the marker, well outside its box of length 4, so that moving it in
  // below is a real entry.
  Object& cart = Template::Find("Runner/Rail/Blocker").Instantiate({3, 0, z + 30});
  Wait(0.1f);
  EXPECT_FALSE(lane.IsBusy) << "not yet in it";
  cart.SetPosition({3, 0, z});
  Wait(0.1f);
  EXPECT_TRUE(lane.IsBusy);
  EXPECT_EQ(marker.Get<Renderer>()->tint, (Color{1, 0, 0, 1}));
  Wait(1);
  // The cart has not been moved since, so the lane frees itself by time and not because the cart
  // left.
  EXPECT_FALSE(lane.IsBusy) << "a moment, not for as long as it stays";
  EXPECT_EQ(marker.Get<Renderer>()->tint, kWhite);
}

}  // namespace
}  // namespace vornly::testing
