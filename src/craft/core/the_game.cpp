/*
 * Drives a crafting scene from loading to game over. Creation loads the last save, the start
 * restores its world, and each unpaused frame advances the clock, the music and the ageing of
 * saved records. Changing scene records the destination in the player data first, so the next
 * scene's start can place the players. Loading or beginning a game replaces that data and then
 * reloads a scene through `Restart`.
 */
#include "craft/core/the_game.h"

#include "craft/core/save/player_data.h"
#include "craft/core/save/save_system.h"
#include "craft/core/saved_world.h"
#include "craft/core/the_audio.h"
#include "craft/core/the_data.h"
#include "craft/player/player_character.h"
#include "craft/ui/menus/black_panel.h"
#include "craft/ui/the_ui.h"
#include "craft/world/scenery/weather_system.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kGameOverDelay = 2;
constexpr float kFadeTime = 1;

Ref<TheGame> instance;

void KeepMusicPlaying() {
  const auto& playlist = GameData::Get().music_playlist;
  TheAudio* audio = TheAudio::Get();
  if (!audio || playlist.empty() || audio->IsMusicPlaying("music")) return;
  // Played without looping, so the track ends and a later frame picks another at random.
  audio->PlayMusic("music", Random::Shared().Pick(playlist), TheAudio::kMusicVolume, false);
}

}  // namespace

TheGame* TheGame::Get() { return instance; }

bool TheGame::Paused() { return instance && instance->IsPaused(); }

// With a speed of 24 and a multiplier of 1, a real second is 24 / 3600 game hours, or 24 game
// seconds.
float TheGame::DeltaHours() { return instance ? instance->GetGameTimeSpeedPerSec() * Time::Delta() : 0; }

float TheGame::GetGameTimeSpeed() const { return speed_multiplier_ * GameData::Get().game_time_mult; }

bool TheGame::IsNight() {
  const float hour = PlayerData::Get().day_time;
  // Night wraps past midnight, hence the "or": 18 and 5.9 are night, 6 and 17.9 are day.
  return hour >= 18 || hour < 6;
}

bool TheGame::IsWeather(WeatherEffect effect) {
  const WeatherSystem* weather = WeatherSystem::Get();
  return weather && weather->HasWeatherEffect(effect);
}

void TheGame::SetPause(bool& flag, bool paused) {
  flag = paused;
  // Listeners get the combined state, so lifting the player's pause while scripts still hold
  // theirs reports true.
  onPause(IsPaused());
}

void TheGame::OnCreate() {
  instance = this;
  PlayerData::LoadLast();
}

void TheGame::OnStart() {
  PlayerData& data = PlayerData::Get();
  // Must come before `current_scene` is overwritten, because the restoring compares the old value
  // with the active scene to decide whether to place the players.
  RestoreSavedWorld(data);
  data.current_scene = Scenes::ActiveName();

  if (BlackPanel* black = BlackPanel::Get(); black && !black->IsVisible()) {
    black->Show(true);
    black->Hide(false);
  }
  if (data.IsNewGame()) {
    // Set before the event, so its listeners find a play time above zero.
    data.play_time = 0.01f;
    onStartNewGame();
  }
}

void TheGame::OnFrame() {
  if (IsPaused()) return;
  WatchForDeath();

  PlayerData& data = PlayerData::Get();
  data.day_time += DeltaHours();
  if (data.day_time >= 24) {
    data.day = SaturatingSum(data.day, 1);
    data.day_time = 0;
  }
  data.play_time += Time::Delta();
  KeepMusicPlaying();
  AgeSavedWorld(data, GetGameTimeSpeedPerSec());
}

void TheGame::WatchForDeath() {
  PlayerCharacter* player = PlayerCharacter::GetFirst();
  // The order of the tests matters: the timer grows only while the first player is dead, and the
  // game over screen waits until it passes two seconds.
  if (!player || !player->IsDead() || (death_timer_ += Time::Delta()) <= kGameOverDelay) return;
  SetEnabled(false);
  if (TheUI* ui = TheUI::Get()) ui->ShowGameOver();
}

void TheGame::TransitionToScene(const std::string& scene, int entry_index) {
  // A second request during the fade is ignored, so the first destination stands.
  if (scene_transition_) return;
  if (!Scenes::Exists(scene)) return Log::Error("Scene don't exist: {}", scene);
  scene_transition_ = true;
  StartRoutine(Transition(scene, entry_index));
}

// The scene name is taken by value because the routine outlives its caller; a reference could
// dangle after the wait.
Routine TheGame::Transition(std::string scene, int entry_index) {
  if (BlackPanel* black = BlackPanel::Get()) black->Show(false);
  co_await Seconds(kFadeTime);
  GoToScene(scene, entry_index);
}

void TheGame::GoToScene(const std::string& scene, int entry_index) {
  if (scene.empty()) return;
  if (PlayerData::IsLoaded()) {
    // The next scene finds its own name here and so puts the players at the entry.
    PlayerData::Get().current_scene = scene;
    PlayerData::Get().current_entry_index = entry_index;
  }
  beforeChangeScene(scene);
  Scenes::Load(scene);
}

bool TheGame::Save() { return Save(PlayerData::Get().filename); }

bool TheGame::Save(std::string filename) {
  if (!SaveSystem::IsValidFilename(filename)) return false;
  PlayerData& data = PlayerData::Get();
  for (PlayerCharacter& player : PlayerCharacter::GetAll()) {
    data.GetPlayerCharacter(player.player_id).position = player.object().position();
  }
  data.current_scene = Scenes::ActiveName();
  // Minus one makes the next load use the positions just stored instead of an exit zone.
  data.current_entry_index = -1;
  // Goes out after the positions are stored and before the file is written, so what listeners
  // change in the player data is saved too.
  beforeSave(filename);
  return data.Save(filename);
}

bool TheGame::Load() { return Load(PlayerData::GetLastSave()); }

// The name is a copy, so it does not depend on the player data that is unloaded below.
bool TheGame::Load(std::string filename) {
  if (!SaveSystem::IsValidFilename(filename)) return false;
  PlayerData::Unload();
  PlayerData::AutoLoad(filename);
  afterLoad();
  Restart(PlayerData::Get().current_scene);
  return true;
}

bool TheGame::NewGame() { return NewGame(PlayerData::GetLastSave(), Scenes::ActiveName()); }

bool TheGame::NewGame(std::string filename, std::string scene) {
  if (!SaveSystem::IsValidFilename(filename)) return false;
  PlayerData::NewGame(filename);
  afterNewGame();
  Restart(scene);
  return true;
}

void TheGame::DeleteGame(std::string filename) { PlayerData::Delete(filename); }

void TheGame::Restart(const std::string& scene) {
  // The old scene lives until the frame ends, and must not write into the game that has replaced its own.
  if (instance) {
    // The flag is set directly, not through `SetPause`, so `onPause` does not go out. It makes
    // `OnFrame` return early.
    instance->paused_by_script_ = true;
    // A transition still in its fade would otherwise reach `GoToScene` and write its scene and
    // entry into the new game.
    instance->StopAllRoutines();
  }
  Scenes::Load(Scenes::Exists(scene) ? scene : Scenes::ActiveName());
}

}  // namespace vornly::QuarrowEngine
