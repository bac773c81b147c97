#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The menus of an older main-menu flow. No shipped scene holds them; they work wherever one is built.
namespace vornly::runner {

enum class MenuScreens {
  mainmenu,
  playerSelectionMenu,
  ControlselectionMenu,
  ByPopupMenu = 4,
  LevelSelectionMenu = 6
};

/// Steps back through the menus on Escape, and quits from the main menu.
class MainMenuScreens : public Component {
 public:
  static inline MenuScreens currentScreen = MenuScreens::mainmenu;

  Ref<Object> MainMenuParent, LoadingMenuParent, ByPopupMenuParent, UnSufficentCoinsMenuParent,
      StoreMenuParent, TotalCoinsParent;

  void HideAll();

 private:
  void OnStart() override;
  void OnFrame() override;
};

class levelSelection : public Component {
 public:
  static inline std::string levelName;
  Ref<Object> LevelSelectionParent;

  void OnButtonClick(std::string_view name);
};

class ControlSelection : public Component {
 public:
  Ref<Object> ControlSelectionParent, LoadingParent, TotalCoinsParent, LevelSelectionParent;

  void OnButtonClic(std::string_view name);
};

class CreditsMenu : public Component {
 public:
  Ref<Object> CreditsParent, MainMenuParent;

  void OnButtonClick(std::string_view name);
};

class ExitParent : public Component {
 public:
  Ref<Object> ExitPanel, MainMenuParent, TotalCoinsParent;

  void OnButtonClick(std::string_view name);
};

/// "Ok" closes the shop's not-enough-coins panel.
class UnsufficentCoinsMenu : public Component {
 public:
  Ref<Object> MainPanel, UnsufficentMenu;

  void OnButtonClick(std::string_view name);
};

/// "ok" closes the character panel's not-enough-coins panel.
class UnsufficentCoinsForPlayerselection : public Component {
 public:
  Ref<Object> MainPanel, UnsufficentMenu;

  void OnButtonClick(std::string_view name);
};

/// Loads a scene a moment after it starts: the first road.
class LoadingMenu : public Component {
 public:
  std::string scene = "Scene_TrainWayRunner_Block";
  float delay = 0.2f;

 private:
  void OnStart() override;
};

/// Loads the map two seconds after it starts.
class LoadingRotation : public LoadingMenu {
 public:
  LoadingRotation() {
    scene = "SelectScene";
    delay = 2;
  }
};

/// Shows its logo fading in, then moves on; a held finger moves on at once, and a held Escape quits.
class SpalshScreen : public Component {
 public:
  Ref<Image> logo;
  std::string nextScene = "LoadingScene";

 private:
  void OnStart() override;
  void OnFrame() override;
  void MoveOn();
  bool gone_ = false;
};

/// Cycles through its texts.
class loadingText : public Component {
 public:
  Ref<Text> loading;
  std::vector<std::string> TextArray;
  float index = 0;
  float speed = 5;

 private:
  void OnFrame() override;
};

}  // namespace vornly::runner
