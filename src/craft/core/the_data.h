#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/color.h"
#include "engine/scene/template.h"

namespace vornly::QuarrowEngine {

/// A scene's settings.
struct GameData {
  float game_time_mult = 24;  // game hours in a real hour

  float day_light_dir_intensity = 1;
  float day_light_ambient_intensity = 1;
  float night_light_dir_intensity = 0.2f;
  float night_light_ambient_intensity = 0.5f;
  Color night_tint = kWhite;  // of the sun, the ambient light and the fog
  bool rotate_shadows = true;

  float optim_refresh_rate = 0.5f;  // seconds between switching objects on and off by distance
  float optim_distance_multiplier = 1;
  float optim_facing_offset = 10;  // measured from this far beyond what the camera follows
  bool optim_turn_off_gameobjects = false;

  std::vector<Asset<AudioClip>> music_playlist;

  /// The defaults, in a scene without `TheData`.
  static const GameData& Get();
};

/// Templates that the rules make use of. Any may be none.
struct AssetData {
  Template ui_canvas_mobile, audio_manager, action_selector, action_progress;
  Template item_take_fx, item_select_fx, item_drag_fx, item_merge_fx;

  static const AssetData& Get();
};

/// Holds the scene's settings, and makes its interface, audio manager and action selector when it lacks them.
class TheData : public Component {
 public:
  GameData data;
  AssetData assets;

  static TheData* Get();

 private:
  void OnCreate() override;
};

}  // namespace vornly::QuarrowEngine
