/*
 * Checks how the pet answers fingers: which animation state and sound each tap or swipe starts,
 * and which touches must not reach it. The fixture launches MainScene, and the tests wait for
 * IsCanSpeak before touching, because the opening greeting cannot be interrupted. Reactions are
 * read from the animator's state name and the clip on AudioSet.
 */
#include <set>

#include "app/talk/player_ani_controller.h"
#include "engine/anim/animator.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "plays/play_test.h"

namespace vornly::testing {
namespace {

class TouchTest : public PlayTest {
 protected:
  void SetUp() override {
    // Has to be set before Launch, which starts the game with these options.
    options.game.engine.validate = true;
    Launch("MainScene");
  }

  static app::PlayerAniController& Pet() { return *FindInScene<app::PlayerAniController>(); }
  static std::string State() { return Pet().object().Get<Animator>()->state().name; }
  void WaitForIdle() {
    ASSERT_TRUE(Until([] { return Pet().IsCanSpeak(); }, 10));
  }
};

TEST_F(TouchTest, EachPartAndEachSwipeHasItsOwnReactionAndSound) {
  Play("wait 1\ntap Head");
  EXPECT_EQ(State(), "greet") << "the greeting cannot be interrupted";

  // A set keeps one entry per clip, so eight entries at the end prove that no two reactions share
  // a sound.
  std::set<Asset<AudioClip>> sounds;
  for (const auto& [line, state] : {std::pair{"tap Head", "touchHead"},
                                    {"tap Belly", "touchBelly"},
                                    {"tap LeftFeet", "touchFeet1"},
                                    {"tap RightFeet", "touchFeet2"},
                                    {"tap Leg", "touchLeg"},
                                    {"drag 0.7 0.5 0.3 0.5 0.2", "turnLeft"},
                                    {"drag 0.3 0.5 0.7 0.5 0.2", "turnRight"},
                                    {"drag 0.5 0.4 0.5 0.7 0.2", "flip"}}) {
    WaitForIdle();
    Wait(0.4f);
    Play(line);
    EXPECT_EQ(State(), state) << line;
    EXPECT_TRUE(Pet().AudioSet->IsPlaying()) << line;
    sounds.insert(Pet().AudioSet->clip);
    driver->Shot();
  }
  EXPECT_EQ(sounds.size(), 8u);
}

TEST_F(TouchTest, WhatIsNotATapOnThePetDoesNotReachIt) {
  WaitForIdle();
  const Vec2 belly = drive::ScreenPositionOf("Belly");
  // Start and end are the same point, so this is a press held for 0.3 seconds and not a swipe.
  driver->Drag(belly, belly, 0.3f);
  EXPECT_EQ(State(), "idle") << "a long press";

  Tap("Voice");
  Wait(1);
  driver->Tap(belly);
  Wait(1);
  EXPECT_EQ(State(), "idle") << "a button in front of it";
  Tap("Close");
  driver->Tap(belly);
  // The tap follows the closing at once and is ignored; the same tap 0.6 seconds later counts.
  EXPECT_EQ(State(), "idle") << "a panel has only just closed";
  Wait(0.6f);
  driver->Tap(belly);
  EXPECT_EQ(State(), "touchBelly");
}

TEST_F(TouchTest, SixQuickTapsOnTheHeadKnockItOverAndFiveDoNot) {
  for (int taps : {5, 6}) {
    WaitForIdle();
    // A pause between the rounds, so that the five taps of the first are kept apart from the six
    // of the second.
    Wait(2.5f);
    for (int i = 0; i < taps; ++i) Play("tap Head\nwait 0.2");
    Wait(0.5f);
    // Covers both rounds: after five taps the state must not be headFall, after six it must be.
    EXPECT_EQ(State() == "headFall", taps == 6);
    EXPECT_EQ(IsActive("Stars"), taps == 6);
  }
  Wait(1.6f);
  driver->Shot();
  EXPECT_EQ(Pet().AudioSet->clip->name, "Sounds/PetThud");
  WaitForIdle();
  EXPECT_FALSE(IsActive("Stars"));
}

TEST_F(TouchTest, TheRatePromptStopsTimeUntilItIsAnswered) {
  Play("wait 1\ntap Rate");
  EXPECT_EQ(Time::Scale(), 0);
  // The play's own wait still passes although the game's clock is at zero, so the prompt can be
  // answered.
  Play("wait 1\ntap RateNow");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(log.Count("Open market://details?id=com.vornly.fox"), 1);
}

}  // namespace
}  // namespace vornly::testing
