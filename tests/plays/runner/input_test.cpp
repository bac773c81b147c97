#include "engine/input/feed.h"
#include "plays/runner/road_test.h"
#include "runner/control/input_controller.h"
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
  EXPECT_FALSE(InputController::Static->swipeUp);
  driver->Drag(middle, middle + Vec2{0, 120}, 0.1f);
  Wait(0.1f);
  EXPECT_TRUE(Player().playerAnimator->IsIn("jump")) << "a swipe up jumps";
}

}  // namespace
}  // namespace vornly::testing
