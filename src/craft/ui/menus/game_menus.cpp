/*
 * Runs the buttons of the pause and game over menus. Loading, starting anew and leaving share one
 * delayed call that covers the screen first, while saving and the sound switch act at once.
 */
#include "craft/ui/menus/game_menus.h"

#include "craft/core/save/player_data.h"
#include "craft/core/the_audio.h"
#include "craft/core/the_game.h"
#include "craft/ui/menus/black_panel.h"
#include "engine/scene/scenes.h"

namespace vornly::QuarrowEngine {
namespace {

bool IsSoundOn() { return PlayerData::Get().master_volume > 0.1f; }

}  // namespace

void GameMenu::OnClickLoad() {
  if (!PlayerData::HasLastSave()) return OnClickNew();
  FadeThen([] { TheGame::Load(); });
}

void GameMenu::OnClickNew() {
  FadeThen([] { TheGame::NewGame(); });
}

void GameMenu::OnClickExit() {
  FadeThen([] { Scenes::Load("LoadingSceneBack"); });
}

// A delayed call and not a routine: closing the menu in mid-fade must not leave the screen black.
void GameMenu::FadeThen(std::function<void()> leave) {
  // The first choice wins: another press during the fade neither replaces it nor starts a second
  // one.
  if (IsScheduled("Leave")) return;
  BlackPanel::Get()->Show();
  Schedule("Leave", 1, std::move(leave));
}

void PausePanel::OnClickSave() { onSave(TheGame::Get()->Save()); }

void PausePanel::OnClickMusicToggle() {
  // Only full or none: a volume of 0.5 counts as on and goes to 0, and the next press gives 1, not
  // 0.5.
  PlayerData::Get().master_volume = IsSoundOn() ? 0 : 1;
  TheAudio::Get()->RefreshVolume();
}

void PausePanel::OnCreate() {
  GameMenu::OnCreate();
  _instance = this;
}

void PausePanel::OnFrame() {
  GameMenu::OnFrame();
  if (speaker_btn) speaker_btn->icon = IsSoundOn() ? speaker_on : speaker_off;
}

void GameOverPanel::OnCreate() {
  GameMenu::OnCreate();
  _instance = this;
}

}  // namespace vornly::QuarrowEngine
