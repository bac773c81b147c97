/*
 * Walks through the menu screens and their popups by button names and the Escape key. The screens
 * share one static, MainMenuScreens::currentScreen, which buttons and Escape both change, so each
 * step starts from where the last one ended. Where a popup is tested, the static is set by hand
 * first. The last test covers the cycling text of the loading screen.
 */
#include "runner/menu/template_menus.h"

#include "engine/input/feed.h"
#include "support/engine_test.h"

namespace vornly::runner {
namespace {

class TemplateMenus : public testing::EngineTest {
 protected:
  // The key is released again, with a frame for each state, so that a second call counts as a new
  // press and not as a key still held.
  void Escape() {
    Input::Feed(Key::Escape, true);
    RunFrames();
    Input::Feed(Key::Escape, false);
    RunFrames();
  }
};

TEST_F(TemplateMenus, EscapeStepsBackThroughTheScreens) {
  auto& menus = Object::Create("Menus").Add<MainMenuScreens>();
  menus.MainMenuParent = Object::Create("Main");
  menus.TotalCoinsParent = Object::Create("Purse");
  RunFrames();
  EXPECT_TRUE(menus.MainMenuParent->active());
  EXPECT_FALSE(menus.TotalCoinsParent->active());

  auto& levels = Object::Create("Levels").Add<levelSelection>();
  // The click stores the scene to load and moves on to the control selection, from where the three
  // Escapes lead back by level and player selection to the main menu.
  levels.OnButtonClick("Level2");
  EXPECT_EQ(levelSelection::levelName, "cityGameplay");
  EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreens::ControlselectionMenu);
  Escape();
  EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreens::LevelSelectionMenu);
  EXPECT_TRUE(menus.TotalCoinsParent->active());
  Escape();
  EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreens::playerSelectionMenu);
  Escape();
  EXPECT_TRUE(menus.MainMenuParent->active()) << "any other screen goes home";

  auto& poor = Object::Create("Poor").Add<UnsufficentCoinsMenu>();
  poor.UnsufficentMenu = Object::Create("Panel");
  MainMenuScreens::currentScreen = MenuScreens::ByPopupMenu;
  // Button names are compared with their case, so this click must change nothing.
  poor.OnButtonClick("ok");
  EXPECT_TRUE(poor.UnsufficentMenu->active()) << "this one answers to \"Ok\"";
  poor.OnButtonClick("Ok");
  EXPECT_FALSE(poor.UnsufficentMenu->active());
  EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreens::mainmenu);

  auto& exit = Object::Create("Exit").Add<ExitParent>();
  exit.ExitPanel = Object::Create("Sure?");
  MainMenuScreens::currentScreen = MenuScreens::ByPopupMenu;
  // "No" closes its panel but leaves the current screen alone, whereas "Ok" above went back to the
  // main menu.
  exit.OnButtonClick("No");
  EXPECT_FALSE(exit.ExitPanel->active());
  EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreens::ByPopupMenu) << "Escape must not quit from here";
}

TEST_F(TemplateMenus, TheLoadingTextGoesRound) {
  auto& text = Object::Create("Loading").Add<loadingText>();
  text.loading = text.object().Add<Text>();
  text.TextArray = {"Loading", "Loading.", "Loading.."};
  // A frame lasts 1/45 s, so 45 entries a second is one entry a frame. Four frames show entries 0,
  // 1, 2 and, after the wrap, 0 again.
  text.speed = 45;  // one a frame
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    RunFrames();
    shown.push_back(text.loading->text);
  }
  EXPECT_THAT(shown, ::testing::ElementsAre("Loading", "Loading.", "Loading..", "Loading"));
}

}  // namespace
}  // namespace vornly::runner
