/*
 * Feeds raw key, mouse and finger events and checks what the game sees frame by frame. Events wait
 * in a queue until RunFrames takes them, and a frame stops short of a second change to the same
 * button, so a quick press and release are both seen.
 */
#include "engine/input/input.h"

#include "engine/input/feed.h"
#include "support/engine_test.h"

namespace vornly::testing {
namespace {

using InputTest = EngineTest;
using Phase = Touch::Phase;

TEST_F(InputTest, PressesWithinOneFrameAreAllSeen) {
  for (int i = 0; i < 2; ++i) {
    Input::Feed(Key::Space, true);
    Input::Feed(Key::Space, false);
  }
  std::string seen;
  for (int i = 0; i < 5; ++i) {
    RunFrames();
    seen += Input::WasPressed(Key::Space) ? 'v' : Input::WasReleased(Key::Space) ? '^' : '.';
  }
  // Four events take four frames, one each, and the fifth frame has nothing left.
  EXPECT_EQ(seen, "v^v^.");
}

TEST_F(InputTest, AQuickSwipeOfTheMouseIsATouchWithBothEndsInPlace) {
  Input::FeedMouseMove({10, 20});
  Input::Feed(MouseButton::Left, true);
  Input::FeedMouseMove({110, 20});
  Input::Feed(MouseButton::Left, false);
  // This move follows the release, so it must wait for the third frame and not shift where the
  // touch ended.
  Input::FeedMouseMove({300, 300});

  RunFrames();
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_TRUE(Input::WasPressed(MouseButton::Left));
  EXPECT_EQ(Input::Touches()[0].phase, Phase::Began);
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));

  RunFrames();
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_TRUE(Input::WasReleased(MouseButton::Left));
  EXPECT_EQ(Input::Touches()[0].phase, Phase::Ended);
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(100, 0));
  EXPECT_EQ(Input::PointerPosition(), Vec2(110, 20));

  RunFrames();
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_EQ(Input::PointerPosition(), Vec2(300, 300));
}

TEST_F(InputTest, OnlyTheFirstFingerDrivesTheLeftButton) {
  Input::FeedFingerDown(70, {10, 10});
  Input::FeedFingerDown(71, {90, 90});
  RunFrames();
  ASSERT_EQ(Input::Touches().size(), 2u);
  // Touches get small ids of their own: finger 71 becomes 1.
  EXPECT_EQ(Input::Touches()[1].id, 1);
  EXPECT_TRUE(Input::WasPressed(MouseButton::Left));

  Input::FeedFingerUp(71, {95, 95});
  RunFrames();
  EXPECT_TRUE(Input::IsHeld(MouseButton::Left));
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));

  Input::Feed(Key::W, true);
  Input::FeedReleaseAll();
  // The press of W is still queued ahead of its release, so it takes more than one frame for
  // everything to let go.
  RunFrames(3);
  EXPECT_FALSE(Input::IsHeld(MouseButton::Left) || Input::IsHeld(Key::W));
  EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace vornly::testing
