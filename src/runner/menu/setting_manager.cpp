/*
 * Keeps two on/off flags in GameData in step with their stored settings. They are loaded when the
 * component is created; each press flips one, stores it and redraws both icons from the flags.
 */
#include "runner/menu/setting_manager.h"

#include "runner/core/game_data.h"
#include "runner/core/prefs.h"
#include "runner/core/sound_controller.h"

namespace vornly::runner {

void SettingManager::OnCreate() {
  // An unset key reads as 1, so sound and music start on; a stored value other than 1 counts as
  // off.
  GameData::Sound_state = Prefs::Get("SoundOn", 1) == 1;
  GameData::Music_state = Prefs::Get("MusicOn", 1) == 1;
}

void SettingManager::ShowStates() {
  if (SoundBtn) SoundBtn->icon = SoundSprite[GameData::Sound_state ? 0 : 1];
  if (MusicBtn) MusicBtn->icon = MusicSprite[GameData::Music_state ? 0 : 1];
}

void SettingManager::SoundButton() {
  GameData::Sound_state = !GameData::Sound_state;
  Settings::SetInt("SoundOn", GameData::Sound_state ? 1 : 0);
  ShowStates();
  PlaySound("Click");
}

void SettingManager::MusicButton() {
  GameData::Music_state = !GameData::Music_state;
  Settings::SetInt("MusicOn", GameData::Music_state ? 1 : 0);
  ShowStates();
  // Called after the flag has changed, and skipped when no SoundController exists.
  if (SoundController::Static) SoundController::Static->ToggleBGM();
  PlaySound("Click");
}

void SettingManager::ShowSettingPanel() {
  PlaySound("Click");
  ShowStates();
  if (SettingPanel) SettingPanel->SetActive(true);
}

void SettingManager::CloseSettingPanel() {
  if (SettingPanel) SettingPanel->SetActive(false);
  PlaySound("Click");
}

}  // namespace vornly::runner
