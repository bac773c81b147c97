/*
 * Plays through the game's screens at several sizes and measures the controls on each. A test goes
 * from screen to screen by short scripts and calls ExpectFits at every stop, which gathers the
 * tappable controls afresh and checks their size, the safe area, the banner, notices and one
 * another. The steps of a test hang together: each starts from the screen or panel that the one
 * before has left open, so a changed step can upset all that follow.
 */
#include "craft/core/the_game.h"
#include "craft/core/unique_id.h"
#include "drive/targets.h"
#include "engine/host/screen.h"
#include "engine/host/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "plays/craft/craft_play_test.h"
#include "plays/puzzle/solve.h"
#include "services/store/store.h"

namespace vornly::testing {
namespace {

/// A tap target as a finger meets it: the control, and the caption under it, which reads as part of it.
struct Target {
  std::string name;
  // Not owned: good only while the scene keeps the object, so targets are used at once and not
  // held across a script.
  Object* object;
  Rect rect;  // pixels
};

// Gives the control's own rectangle, widened to take in its caption's words if it has a caption
// that is showing. The control must have an Element.
Rect Extent(Object& control) {
  Element& element = *control.Get<Element>();
  Rect rect = element.ScreenRect();
  if (Object* caption = control.FindChild("Caption"); caption && caption->active()) {
    Element& box = *caption->Get<Element>();
    const Rect around = box.ScreenRect();
    // Pixels for each unit of the caption's box, which takes in any scaling above it. A box 100
    // wide that shows as 200 pixels gives 2, so words 60 wide count as 120.
    const Vec2 scale = around.size() / box.size();
    // Uses the size of the words and not of their box: spare room in the box is no overlap, while
    // words that run out of it are.
    rect = rect.Union(Rect::Around(around.center(), caption->Get<Text>()->ContentSize() * scale));
  }
  return rect;
}

constexpr float kSmallestSide = 44;  // units

// An empty rectangle counts as 0 whatever its sides, so controls that do not meet add nothing.
float Area(const Rect& rect) { return rect.empty() ? 0 : rect.width * rect.height; }

/// Every screen, at the sizes of the phones and tablets it is made for: what can be tapped lies whole on the
/// screen, clear of the banner and of every other control, and is large enough for a child's finger.
class ScreensFit : public CraftPlayTest, public ::testing::WithParamInterface<IVec2> {
 protected:
  // The size has to be set before the test body launches the game.
  ScreensFit() { options.game.engine.size = GetParam(); }

  /// What a desktop with no opener shows for a link or a share; a headless run opens nothing, so it is shown
  /// here, with the longest words that it may hold.
  void ShowASharesNotice() {
    // The path to the data folder makes the words long, which is the hard case for the layout.
    ShowNotice(fmt::format("Ready to share:\n{}", (data_folder.path() / "shared.png").string()));
    Play("wait 0.5");
  }

  static std::vector<Target> Targets() {
    std::vector<Target> targets;
    for (const Ref<Object>& control : Ui::Tappable()) {
      Object& object = *control;
      targets.push_back({object.name, &object, Extent(object)});
    }
    return targets;
  }

  /// What is on the screen now fits it, and these are among what can be tapped.
  void ExpectFits(const std::string& screen, const std::vector<std::string>& wanted) {
    SCOPED_TRACE(fmt::format("{} at {}x{}", screen, GetParam().x, GetParam().y));
    const std::vector<Target> targets = Targets();
    for (const std::string& name : wanted) {
      // A name may be a path such as MixerPanel/Close, and may fit several objects. One of them
      // among the targets is enough, and they are compared as objects because many panels have a
      // Close.
      const auto named = drive::FindActive(name);
      EXPECT_TRUE(std::ranges::any_of(
          targets,
          [&](const Target& target) { return std::ranges::find(named, target.object) != named.end(); }))
          << name << " cannot be tapped";
    }
    const Rect screen_rect = Screen::SafeArea();
    const float unit = Canvas::PixelsPerUnit();
    std::optional<Rect> banner;
    // With no banner showing, the value stays unset and the check against it is skipped.
    for (Object* strip : drive::FindActive("Banner")) banner = strip->Get<Element>()->ScreenRect();
    for (size_t i = 0; i < targets.size(); ++i) {
      const Target& one = targets[i];
      // Measured without the caption, since long words should not make a small button pass. At 2
      // pixels to the unit, a side needs 88 pixels.
      const Vec2 size = one.object->Get<Element>()->ScreenRect().size() / unit;
      EXPECT_GE(std::min(size.x, size.y), kSmallestSide) << one.name << " is too small for a finger";
      // What is left after taking away the part inside is the area off the screen. A control of
      // 100 by 50 with 10 columns outside leaves 5000 - 4500 = 500. A remainder of up to unit
      // square pixels is let through as rounding.
      EXPECT_LE(Area(one.rect) - Area(one.rect.Intersection(screen_rect)), unit)
          << one.name << " leaves the screen";
      if (banner) {
        EXPECT_LE(Area(one.rect.Intersection(*banner)), unit) << one.name << " lies under the banner";
      }
      // A notice lets taps through, but a child would not tap what it hides.
      for (Object* notice : drive::FindActive("Notice/Panel")) {
        EXPECT_LE(Area(one.rect.Intersection(notice->Get<Element>()->ScreenRect())), unit)
            << "a notice covers " << one.name;
      }
      for (size_t j = i + 1; j < targets.size(); ++j) {
        const Target& other = targets[j];
        // A control inside another always overlaps it, so such pairs are not compared.
        if (one.object->IsWithin(*other.object) || other.object->IsWithin(*one.object)) continue;
        EXPECT_LE(Area(one.rect.Intersection(other.rect)), unit) << one.name << " overlaps " << other.name;
      }
    }
  }
};

TEST_P(ScreensFit, ThePetAndItsPanels) {
  Launch("MainScene");
  Play("until active Voice\nwait 1");
  ExpectFits("the pet", {"Voice", "Walk", "Animals", "Forest", "Rate", "Puzzle", "Runner", "Craft", "Photo",
                         "Family", "Weather", "Time"});
  Play("tap Voice\nwait 0.8");
  ExpectFits("the voices", {"MixerPanel/Close", "Common", "Chipmunk", "Volume"});
  Play("tap MixerPanel/Close\nwait 0.5\ntap Photo\nwait 1");
  // The notice is put up while the photo's panel is open, to see that it covers none of the
  // buttons there.
  ShowASharesNotice();
  ExpectFits("the photo, shared", {"ScreenShotPanel/Close", "Save", "Share"});
  Play("tap Save\nwait 0.5");
  ExpectFits("the pet, its photo saved", {"Family"});
  Play("tap Family\nwait 1.5");
  ShowASharesNotice();
  ExpectFits("the family, a link shown", {"MorePanel/Close", "Previous", "Next", "Play"});
  Play("tap MorePanel/Close\nwait 1\ntap Weather\nwait 0.8");
  ExpectFits("the weather", {"WeatherPanel/Close", "Clear", "Stormy", "Auto"});
  Play("tap WeatherPanel/Close\nwait 0.5\ntap Time\nwait 0.8");
  ExpectFits("the time", {"TimePanel/Close", "TimeSlider", "Morning", "Night"});
  Play("tap TimePanel/Close\nwait 0.5\ntap Rate\nwait 0.8");
  ExpectFits("the rating", {"RatePanel/Close", "Later", "RateNow"});
  // Leaves by Later, so the rating is put off and the pet is free to walk.
  Play("tap Later\nwait 0.5\ntap Walk\nwait 2");
  ShowASharesNotice();
  ExpectFits("walking, a friend's link shown", {"Talk", "Jump"});
}

TEST_P(ScreensFit, TheAnimalsAndThePuzzle) {
  Launch("AnimalChoice");
  Play("wait 1.5\ntap Next\nwait 1");
  ExpectFits("the animals", {"Back", "Previous", "Next", "Select"});
  Play("tap Back\nuntil scene MainScene\ntap Puzzle\nuntil scene PuzzleMenu\nwait 1");
  ExpectFits("the pictures", {"Puzzle_1", "Puzzle_6"});
  Play("tap Puzzle_1\nuntil scene PuzzleGame\nwait 1.5");
  ExpectFits("the puzzle", {"Pause", "Peek"});
  Play("tap Pause\nwait 0.6");
  ExpectFits("the puzzle's pause", {"Resume", "Restart", "PausePanel/Exit"});
  Play("tap Resume\nwait 0.3\ntap Peek\nwait 0.6");
  ExpectFits("a peek", {"PeekPanel/Close"});
  // No piece is moved after the peek: the script just waits until the time runs out and the
  // failure panel comes up.
  Play("tap PeekPanel/Close\nuntil active FailedPanel\nwait 0.6");
  ExpectFits("time's up", {"FailedPanel/Restart", "FailedPanel/Exit"});
  // The lost puzzle is started over so that there is one to solve.
  Play("tap FailedPanel/Restart\nwait 1");
  SolvePuzzle(*driver);
  Play("wait 1");
  ExpectFits("the solved puzzle", {"Store", "SuccessPanel/Exit"});
  ShowASharesNotice();
  ExpectFits("the store's link", {"Store", "SuccessPanel/Exit"});
}

TEST_P(ScreensFit, TheRunnersMapItsPanelsAndARun) {
  Launch("SelectScene");
  Play("wait 2");
  ExpectFits("the map", {"Back", "Play", "Next", "Upgrades", "Shop", "Missions", "Settings", "Family"});
  // The button and the panel it opens share a name, so one word serves for the tap, the label and
  // the path to Close. Each panel is closed again before the next is opened.
  for (const char* panel : {"Upgrades", "Shop", "Missions", "Settings", "Family"}) {
    Play(fmt::format("tap {}\nwait 0.8", panel));
    ExpectFits(panel, {fmt::format("{}/Close", panel)});
    Play(fmt::format("tap {}/Close\nwait 0.5", panel));
  }
  Play("tap Family\nwait 0.8");
  ShowASharesNotice();
  ExpectFits("a friend's link", {"Family/Close", "Cat"});
  Play("tap Family/Close\nwait 0.5");
  Play("tap Next\nwait 1.5");
  ExpectFits("a locked road", {"Previous", "Unlock"});
  // A locked road offers Unlock, so the script goes back to the first one to play. The four keys
  // and the throw are the moves of the run's lesson.
  Play(
      "tap Previous\nwait 1.5\ntap Play\nwait 2.5\nkey Left\nwait 0.5\nkey Right\nwait 0.5\nkey Up\nwait "
      "0.5\nkey Down\nwait 0.8\ntap Throw\nwait 4");
  ExpectFits("a run", {"Pause", "Throw"});
  Play("tap Pause\nwait 0.6");
  ExpectFits("the run's pause", {"Resume", "Restart", "Home"});
  // Nobody steers after Resume, so the run comes to grief by itself and the offer to continue
  // appears.
  Play("tap Resume\nuntil active ContinueMenu\nwait 1");
  ExpectFits("a second chance", {"CoinContinue", "YesBtn", "Okay"});
  Play("tap Okay\nuntil active Restart\nwait 1");
  ExpectFits("the run's end", {"Restart", "Home", "Share"});
  ShowASharesNotice();
  ExpectFits("the run, shared", {"Restart", "Home", "Share"});
}

TEST_P(ScreensFit, TheCraftingGame) {
  Launch("Meadow");
  Play("wait 2");
  ExpectFits("the meadow", {"Craft", "Pause"});
  Play("tap Craft\nwait 0.6\ntap Category4\nwait 0.6\ntap Recipe2\nwait 0.6");
  ExpectFits("crafting", {"Craft", "Category1", "Recipe2"});
  Play("tap Craft\nwait 0.5");
  // The stick is added straight to the bar, as the item menu needs an item in a slot; the slot's
  // place is looked up only after that.
  Bar().AddItem("stick", 5, 0, UniqueID::GenerateUniqueID());
  const Vec2 slot = drive::ScreenPositionOf(SlotOf("stick"));
  driver->Drag(slot, slot, 1);  // a long press opens its menu
  Play("wait 0.5");
  ExpectFits("an item's menu", {"ItemMenu/Action1"});
  Play("tap ItemMenu/Action1\nwait 0.5");
  // Set down 1.5 to the side and 1.5 ahead on the ground plane, close to the player but not on the
  // same spot.
  const Construction& chest =
      *Construction::Create(ConstructionData::Get("chest"), Player().GetPosition() + Vec3{1.5f, 0, 1.5f});
  Play("wait 0.5");
  // The chest stands in the world and is no button, so it is opened by a tap at its position.
  TapWorld(chest.object().position());
  Play("wait 1");
  ExpectFits("a chest", {"Chest/Close"});
  Play("tap Chest/Close\nwait 0.5\ntap Pause\nwait 0.6");
  ExpectFits("the pause", {"Resume", "Save", "Load", "NewGame", "Exit"});
  Play("tap Resume\nwait 0.5");
  // Game time is sped up so that hunger ends the player's life within the wait; the pause has to
  // be over by then. If the player lives on, the assertion stops the test before it looks for the
  // last panel.
  TheGame::Get()->SetGameSpeedMultiplier(200);
  ASSERT_TRUE(Until([] { return Player().IsDead(); }, 600)) << "starved";
  Play("until active GameOver\nwait 1");
  ExpectFits("fainting", {"GameOver/Load", "GameOver/NewGame", "GameOver/Exit"});
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreensFit,
                         ::testing::Values(IVec2{360, 640}, IVec2{480, 800}, IVec2{1080, 2400},
                                           IVec2{1200, 1600}));

}  // namespace
}  // namespace vornly::testing
