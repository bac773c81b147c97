#pragma once

#include <string>

#include "craft/core/catalogue/enums.h"
#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace vornly::QuarrowEngine {

/// The manager of a crafting scene: it brings back the saved world, runs the clock and what wears with it,
/// pauses, and saves, loads and changes scene. It never saves by itself.
class TheGame : public Component {
 public:
  Event<const std::string&> beforeSave;
  Event<bool> onPause;
  Event<> onStartNewGame;
  static inline Event<> afterLoad, afterNewGame;
  static inline Event<const std::string&> beforeChangeScene;

  static TheGame* Get();
  static constexpr bool IsMobile() { return true; }
  /// Shorthands that also answer in a scene without a manager: paused or not, and the game hours in this
  /// frame.
  static bool Paused();
  static float DeltaHours();

  bool IsPaused() const { return paused_by_player_ || paused_by_script_; }
  bool IsPausedByPlayer() const { return paused_by_player_; }
  bool IsPausedByScript() const { return paused_by_script_; }
  void Pause() { SetPause(paused_by_player_, true); }
  void Unpause() { SetPause(paused_by_player_, false); }
  void PauseScripts() { SetPause(paused_by_script_, true); }
  void UnpauseScripts() { SetPause(paused_by_script_, false); }

  void SetGameSpeedMultiplier(float mult) { speed_multiplier_ = mult; }
  /// Game hours in a real hour, and in a real second.
  float GetGameTimeSpeed() const;
  float GetGameTimeSpeedPerSec() const { return GetGameTimeSpeed() / 3600; }
  static bool IsNight();
  static bool IsWeather(WeatherEffect effect);

  /// Fades to black, then `GoToScene`. The players arrive at the exit zone with that index.
  void TransitionToScene(const std::string& scene, int entry_index);
  static void GoToScene(const std::string& scene, int entry_index);

  /// False for an invalid name, and when the file could not be written.
  bool Save();
  bool Save(std::string filename);
  /// A game that cannot be read, or whose scene is unknown, starts in the active scene.
  static bool Load();
  static bool Load(std::string filename);
  static bool NewGame();
  static bool NewGame(std::string filename, std::string scene);
  static void DeleteGame(std::string filename);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void SetPause(bool& flag, bool paused);
  void WatchForDeath();
  Routine Transition(std::string scene, int entry_index);
  static void Restart(const std::string& scene);

  bool paused_by_player_ = false;
  bool paused_by_script_ = false;
  bool scene_transition_ = false;
  float death_timer_ = 0;
  float speed_multiplier_ = 1;
};

}  // namespace vornly::QuarrowEngine
