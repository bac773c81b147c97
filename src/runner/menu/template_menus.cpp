/*
 * Moves between menu panels by hiding one and showing another, and loads scenes after a delay. The
 * panels are tied together by the static MainMenuScreens::currentScreen: button handlers set it,
 * and the Escape handling reads it to choose the step back. The splash and loading components
 * stand apart from this and work from timers and per-frame updates.
 */
#include "runner/menu/template_menus.h"

#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "runner/core/sound_controller.h"

namespace vornly::runner {
namespace {

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void MainMenuScreens::HideAll() {
  // Only the panels held by this component are hidden; those for level and control selection
  // belong to other components. The list holds pointers so that the Refs are not copied.
  for (const Ref<Object>* panel : {&MainMenuParent, &LoadingMenuParent, &ByPopupMenuParent,
                                   &UnSufficentCoinsMenuParent, &StoreMenuParent, &TotalCoinsParent})
    Show(*panel, false);
}

void MainMenuScreens::OnStart() {
  // The value is static and outlives a scene, so it is set afresh here.
  currentScreen = MenuScreens::mainmenu;
  HideAll();
  Show(MainMenuParent, true);
}

void MainMenuScreens::OnFrame() {
  if (!Input::WasPressed(Key::Escape)) return;
  switch (currentScreen) {
    case MenuScreens::mainmenu: Application::Quit(); break;
    case MenuScreens::ControlselectionMenu:
      HideAll();
      // Two more presses lead from here to the main menu: the level screen steps to
      // playerSelectionMenu, which has no case of its own and falls to the default.
      currentScreen = MenuScreens::LevelSelectionMenu;
      Show(TotalCoinsParent, true);
      break;
    case MenuScreens::ByPopupMenu: HideAll(); break;
    case MenuScreens::LevelSelectionMenu:
      HideAll();
      currentScreen = MenuScreens::playerSelectionMenu;
      break;
    default:
      HideAll();
      Show(MainMenuParent, true);
      break;
  }
}

void levelSelection::OnButtonClick(std::string_view name) {
  static const std::pair<std::string_view, const char*> kLevels[] = {
      {"Level1", "GamePlay"}, {"Level2", "cityGameplay"}, {"Level3", "NightGameplay"}};
  for (const auto& [button, level] : kLevels) {
    if (name != button) continue;
    // The scene name is only noted here, "cityGameplay" for "Level2"; nothing is loaded yet.
    levelName = level;
    Show(LevelSelectionParent, false);
    MainMenuScreens::currentScreen = MenuScreens::ControlselectionMenu;
    PlaySound("Click");
    return;
  }
  if (name == "BACK") {
    Show(LevelSelectionParent, false);
    PlaySound("Click");
  }
}

void ControlSelection::OnButtonClic(std::string_view name) {
  if (name == "AccelarationMode" || name == "ButtonMode") {
    Show(LoadingParent, true);
    Show(ControlSelectionParent, false);
    Show(TotalCoinsParent, false);
  } else if (name == "Back") {
    Show(ControlSelectionParent, false);
    Show(LevelSelectionParent, true);
  } else {
    return;
  }
  PlaySound("Click");
}

void CreditsMenu::OnButtonClick(std::string_view name) {
  if (name != "Back") return;
  Show(CreditsParent, false);
  Show(MainMenuParent, true);
  // With this set, the next Escape quits the app instead of stepping back.
  MainMenuScreens::currentScreen = MenuScreens::mainmenu;
  PlaySound("Click");
}

void ExitParent::OnButtonClick(std::string_view name) {
  if (name == "Yes") {
    PlaySound("Click");
    Application::Quit();
  } else if (name == "No") {
    PlaySound("Click");
    Show(ExitPanel, false);
    Show(MainMenuParent, true);
    Show(TotalCoinsParent, true);
    // The screen stays as it was, so that Escape leads home rather than out of the app.
  }
}

void UnsufficentCoinsMenu::OnButtonClick(std::string_view name) {
  if (name != "Ok") return;
  Show(MainPanel, true);
  Show(UnsufficentMenu, false);
  PlaySound("Click");
  MainMenuScreens::currentScreen = MenuScreens::mainmenu;
}

void UnsufficentCoinsForPlayerselection::OnButtonClick(std::string_view name) {
  if (name != "ok") return;
  PlaySound("Click");
  Show(UnsufficentMenu, false);
  Show(MainPanel, true);
  MainMenuScreens::currentScreen = MenuScreens::mainmenu;
}

void LoadingMenu::OnStart() {
  // LoadingRotation replaces scene and delay in its constructor, before this runs, so the same
  // body serves both.
  Schedule("Load", delay, [this] { Scenes::LoadAsync(scene); });
}

void SpalshScreen::OnStart() {
  Screen::SetStaysAwake(true);
  Schedule("MoveOn", 1, [this] { MoveOn(); });
}

void SpalshScreen::MoveOn() {
  // The timer and a held finger both lead here, the finger in frame after frame. exchange returns
  // the old value, so the first call loads the scene and later ones return.
  if (std::exchange(gone_, true)) return;
  Scenes::LoadAsync(nextScene);
}

void SpalshScreen::OnFrame() {
  // Each frame closes a hundredth of the remaining gap, so the fade slows as it nears 1 and
  // depends on the frame rate: from 0, 60 frames reach about 0.45.
  if (logo) logo->color.a += (1 - logo->color.a) * 0.01f;
  if (Input::IsHeld(MouseButton::Left)) MoveOn();
  if (Input::IsHeld(Key::Escape)) Application::Quit();
}

void loadingText::OnFrame() {
  // Without texts, size() - 1 below would wrap round to a huge index.
  if (TextArray.empty()) return;
  // Rounding gives the first and last text half the time of the others: with three texts at speed
  // 5 they show for about 0.1, 0.2 and 0.1 seconds.
  const size_t shown = static_cast<size_t>(std::lround(index));
  if (loading) loading->text = TextArray[std::min(shown, TextArray.size() - 1)];
  index += speed * Time::Delta();
  if (index > static_cast<float>(TextArray.size() - 1)) index = 0;
}

}  // namespace vornly::runner
