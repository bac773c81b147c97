/*
 * Stores the safe area and sets the frame rate at launch, then loads "LoadingScene" after half a
 * second without waiting for an answer about the microphone.
 */
#include "app/shell/start_screen.h"

#include "app/shell/player_prefs_key.h"
#include "engine/audio/microphone.h"
#include "engine/host/screen.h"

namespace vornly::app {

void StartScreen::OnCreate() { PlayerPrefsKey::SafeArea = Screen::SafeArea(); }

void StartScreen::OnStart() {
  Application::SetTargetFrameRate(45);
  if (!Application::HasPermission(Microphone::kPermission))
    Application::RequestPermission(Microphone::kPermission);
  Schedule("WaitToLoadScene", 0.5f, [] { Scenes::Load("LoadingScene"); });
}

}  // namespace vornly::app
