/*
 * Checks speech detection, fades, placement inside the safe area and stored player data. The tests
 * run on an engine whose time they advance themselves with RunFrames and RunSeconds, so a value
 * can be checked at a chosen moment of a fade.
 */
#include "app/shell/fade_in.h"
#include "app/shell/kelm_ui_fade_out_n_in.h"
#include "app/shell/player_prefs_key.h"
#include "app/shell/ui_position.h"
#include "app/talk/speech_detector.h"
#include "engine/host/screen.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace vornly::testing {
namespace {

using namespace app;
using ShellTest = EngineTest;

TEST_F(ShellTest, TheThresholdForSpeechFollowsTheRoomOnlyWhileIdle) {
  SpeechDetector detector;
  // Feeds 150 frames of one constant level, which gives the detector time to settle on it.
  const auto hear = [&](float level, bool adapts) {
    const AudioClip capture{.samples = std::vector<float>(256, level)};
    for (int frame = 0; frame < 150; ++frame) detector.Measure(capture, 256, kFrame, adapts);
  };
  hear(0.1f, true);
  EXPECT_FALSE(detector.level() > detector.threshold());
  // Barely louder than the room, and with adapting off the threshold must stay behind for this to
  // count as speech. With adapting on, the next call pulls it up to 0.4.
  hear(0.11f, false);
  EXPECT_TRUE(detector.level() > detector.threshold());
  hear(0.4f, true);
  EXPECT_FLOAT_EQ(detector.threshold(), 0.4f);
}

TEST_F(ShellTest, AFadeCoversThenClearsAndAOneOffFaderRemovesItself) {
  const Ref fade = Object::Create("Fade").Add<FadeIn>([](FadeIn& added) { added.AutoDestroy = false; });
  RunSeconds(1);
  fade->StartFadeIn(0.4f, true);
  // Steps of 0.2 s through 0.4 s each way land on half covered, covered, half clear and clear. The
  // tolerance leaves room for whole frames.
  for (float opacity : {0.5f, 1.f, 0.5f, 0.f}) {
    RunSeconds(0.2f);
    EXPECT_NEAR(fade->opacity(), opacity, 0.06f);
  }
  Object::Create("Another").Add<FadeIn>();
  RunSeconds(1);
  // Checks both faders: the first is gone too, although it was told not to destroy itself, and so
  // is the shared Instance.
  EXPECT_FALSE(fade || FadeIn::Instance);
}

TEST_F(ShellTest, ContainersKeepClearOfTheNotch) {
  // On the 1080 x 2400 screen this leaves out 100 pixels at the top. The expected values use 2.25
  // pixels a unit: the top is 1200 / 2.25 = 533.33, less 100 / 2.25 = 44.44, which is 488.89. The
  // bottom keeps its full -533.33. On the turned screen the same cut falls on the right edge.
  PlayerPrefsKey::SafeArea = {0, 0, 1080, 2300};
  struct Case {
    IVec2 screen;
    Vec2 anchor;
    Vec3 expected;
  };
  for (const auto& [screen, anchor, expected] : {Case{{1080, 2400}, Anchor::kTopLeft, {-240, 488.89f, 0}},
                                                 {{1080, 2400}, Anchor::kBottom, {0, -533.33f, 0}},
                                                 {{2400, 1080}, Anchor::kTopRight, {488.89f, 240, 0}}}) {
    Screen::Resize(screen);
    Object& object = Object::Create("Container");
    auto& position = object.Add<UIPosition>();
    position.CurrentUIType = UIType::CanvasUI;
    position.ContainerCanvasUI = object.Add<Element>().SetAnchors(anchor, anchor);
    RunFrames();
    EXPECT_THAT(object.local_position(), IsNear(expected, 0.01f));
  }
}

TEST_F(ShellTest, ImagesFadeInEachTimeTheyAreShown) {
  Object& panel = Object::Create("Panel");
  const Image& image = panel.AddChild("Image").Add<Image>();
  panel.Add<KelmUIFadeOutNIn>();
  // The second round must read half again after the same two seconds, which it would not if the
  // fade carried on from where it was.
  for (int showing = 0; showing < 2; ++showing) {
    RunSeconds(2);
    EXPECT_NEAR(image.fade().a, 0.5f, 0.02f);
    panel.SetActive(false);
    panel.SetActive(true);
  }
}

TEST_F(ShellTest, ThePurseAndTheFamilyTable) {
  // Taking more than the purse holds stops at 0 instead of going below it.
  PlayerPrefsKey::AddGameCoins(-1000);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 0);
  EXPECT_EQ(PlayerPrefsKey::GetBuildIndex("Vornly Turtle"), 24);
  // An unknown name gets index 0, the same number the fox's own app has.
  EXPECT_EQ(PlayerPrefsKey::GetBuildIndex("A stranger"), 0);
  EXPECT_EQ(PlayerPrefsKey::AnimalUrl().at(1), "market://details?id=com.vornly.cat");
}

}  // namespace
}  // namespace vornly::testing
