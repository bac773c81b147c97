/*
 * Feeds mouse and finger input to watched boxes and controls, then compares what they reported.
 * Handlers append words to one string, so its text also fixes the order of events across objects,
 * and buttons made here share one click count. Tests that make several checks empty these records
 * in between with std::exchange.
 */
#include "engine/scene/time.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/pop_in.h"
#include "engine/ui/ui.h"
#include "ui_fixture.h"

namespace vornly::testing {
namespace {

class PointerTest : public UiTest {
 protected:
  Object& AddWatched(const std::string& name, Vec2 center) {
    auto& events = AddBox(root, name, AtPixel(center)).object().Add<PointerEvents>();
    for (const auto& [event, word] : {std::pair{&events.Down, "down"},
                                      {&events.Dragged, "drag"},
                                      {&events.Up, "up"},
                                      {&events.Clicked, "click"},
                                      {&events.Entered, "enter"},
                                      {&events.Exited, "exit"}}) {
      // The note is built and kept by value for each handler, since the name and the list of words
      // are gone by the time an event comes.
      event->Add(nullptr, [this, note = name + ":" + word + " "](const Pointer&) { heard += note; });
    }
    return events.object();
  }

  Button& AddButton(Object& parent, Placement place) {
    Button& button = AddBox(parent, "Button", place).object().Add<Button>();
    button.Clicked.Add(nullptr, [this] { ++clicks; });
    return button;
  }

  std::string heard;
  int clicks = 0;
};

TEST_F(PointerTest, WhatTookThePressGetsTheRestAndExitComesHeldOrNot) {
  // Face covers the watched box but has no handlers of its own, so the press it takes must reach
  // its parent.
  AddBox(AddWatched("a", {100, 100}), "Face", Stretched());
  AddWatched("b", {300, 100});

  Press({100, 100});
  MoveTo({300, 100});
  Release();
  // The drag and the release go to a, which took the press, though the pointer is over b by then.
  // There is no click, as the release came elsewhere.
  EXPECT_EQ(std::exchange(heard, ""), "a:enter a:down a:exit b:enter a:drag a:up ");
  Click({300, 100});
  MoveTo({300, 400});
  // The pointer was already over b, so no second enter is heard.
  EXPECT_EQ(heard, "b:down b:up b:click b:exit ");
}

TEST_F(PointerTest, EachFingerHasItsOwnPress) {
  AddWatched("a", {100, 100});
  AddButton(root, AtPixel({300, 100}));
  Input::FeedFingerDown(1, {100, 100});
  Input::FeedFingerDown(2, {300, 100});
  // Both ends of the second finger's tap are fed before a frame runs, and it must still count as a
  // click. The first finger stays down, so a hears no up.
  Input::FeedFingerUp(2, {300, 100});
  RunFrames(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(heard, "a:enter a:down ");
}

TEST_F(PointerTest, AClickThatDestroysItsButtonStillCountsAsOverTheInterface) {
  Button& button = AddButton(root, AtPixel({100, 100}));
  button.Clicked.Add(&button, [&] { button.object().DestroyNow(); });
  Click({100, 100});
  EXPECT_EQ(clicks, 1);
  // The answer holds for the frame of the click although the button is gone, and changes once
  // another frame has run.
  EXPECT_TRUE(Ui::IsPointerOver());
  RunFrames();
  EXPECT_FALSE(Ui::IsPointerOver());
}

TEST_F(PointerTest, OrderGroupsAndClipsDecideWhatIsHit) {
  Object& above = Object::Create("Above");
  // Below the root canvas at first. The cover is clear but takes the pointer, so raising the order
  // to 1 blocks the button.
  above.Add<Canvas>().sort_order = -1;
  Image& cover = AddBox(above, "Cover", Stretched(), kClear);
  Element& panel = AddBox(root, "Panel", AtPixel({100, 100})).element();
  AlphaGroup& group = panel.object().Add<AlphaGroup>();
  // The button stands 100 to the right of the panel's middle and covers x 150 to 250, wholly
  // outside the panel. A click at 200 therefore lands only while the panel does not clip.
  Button& button = AddButton(panel.object(), Centered({100, 100}, {100, 0}));
  const auto clicked = [&] {
    Click({200, 100});
    return std::exchange(clicks, 0) == 1;
  };
  // Changes one setting for a single click and puts it back, so that each check starts from the
  // state in which the button works.
  const auto clicked_with = [&](auto& setting, auto value) {
    const auto before = std::exchange(setting, value);
    const bool result = clicked();
    setting = before;
    return result;
  };

  EXPECT_TRUE(clicked());
  EXPECT_FALSE(clicked_with(above.Get<Canvas>()->sort_order, 1));
  EXPECT_FALSE(clicked_with(panel.clips, true));
  EXPECT_FALSE(clicked_with(group.alpha, 0.f));
  EXPECT_FALSE(clicked_with(group.takes_pointer, false));
  EXPECT_FALSE(clicked_with(group.interactable, false));
  EXPECT_FALSE(clicked_with(button.interactable, false));
  cover.takes_pointer = false;
  // The cover is on top again but lets the pointer through.
  EXPECT_TRUE(clicked_with(above.Get<Canvas>()->sort_order, 1));
}

TEST_F(PointerTest, ButtonsDipAndSpringBackWhileTimeStandsStill) {
  Time::SetScale(0);
  const Element& element = *AddButton(root, AtPixel({100, 100})).object().Get<Element>();
  Press({100, 100});
  RunSeconds(0.2f);
  EXPECT_LT(element.drawn_scale, 0.92f);
  Release();
  RunSeconds(1);
  // An exact comparison: the spring must come to rest at 1, not merely near it.
  EXPECT_EQ(element.drawn_scale, 1);
}

TEST_F(PointerTest, APopInThatWaitsTakesNoTapUntilItShows) {
  Object& panel = AddBox(root, "Panel", AtPixel({100, 100})).object();
  AddButton(panel, Stretched());
  // Switched off first, so that the delay is set before the panel becomes active and the pop-in
  // starts.
  panel.SetActive(false);
  panel.Add<PopIn>().delay = 0.5f;
  panel.SetActive(true);
  Click({100, 100});
  EXPECT_EQ(clicks, 0) << "hidden while the moment before it plays";
  RunSeconds(0.5f);
  Click({100, 100});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AGroupKeepsOneToggleOnAndTellsTheChosenOneLast) {
  ToggleGroup& group = root.Add<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 2; ++i) {
    toggles.push_back(&AddBox(root, "Toggle", AtPixel({100 + 200 * i, 100})).object().Add<Toggle>());
    toggles[i]->Changed.Add(nullptr, [this, i](bool on) { heard += fmt::format("{}:{} ", i, on); });
    group.Add(*toggles[i]);
  }
  toggles[0]->SetOn(true);
  Click({300, 100});
  Click({300, 100});
  // The toggle that loses its place reports before the chosen one. The second click on a toggle
  // that is already on neither turns it off nor reports anything.
  EXPECT_EQ(heard, "0:true 0:false 1:true ");
  EXPECT_EQ(group.Chosen(), toggles[1]);
}

TEST_F(PointerTest, ASliderReportsEachChangeHoweverItIsMade) {
  Object& track = AddBox(root, "Slider", AtPixel({200, 100}, {200, 40})).object();
  Slider& slider = track.Add<Slider>();
  slider.max = 10;
  slider.knob = AddBox(track, "Knob", Centered({20, 20})).element();
  slider.Changed.Add(nullptr, [this](float value) { heard += fmt::format("{} ", value); });

  slider.SetValue(5);
  slider.SetValue(5);
  Press({150, 100});
  MoveTo({450, 500});
  Release();
  // The second SetValue(5) changes nothing and is not reported. The track runs from x 100 to 300,
  // so 150 is a quarter of the way, 2.5 of 10. The drag goes on outside the track, and its value
  // stops at the maximum.
  EXPECT_EQ(heard, "5 2.5 10 ");
  EXPECT_EQ(slider.knob->ScreenCenter(), Vec2(300, 100));
}

}  // namespace
}  // namespace vornly::testing
