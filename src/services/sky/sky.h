#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/scene/layers.h"

namespace vornly {

/// How one kind of weather looks and sounds.
struct WeatherPreset {
  std::string name;
  float clouds = 0;          // 0 to 1: how many, and how grey
  float haze = 1;            // times the scene's fog
  float dimming = 0;         // of the sun
  float rain = 0, snow = 0;  // particles a second
  bool lightning = false;
  float wind = 1;  // times the scene's breeze
};

enum class Season { Spring, Summer, Autumn, Winter };

/// The sky, the sun and the weather of a scene: the hour, the season, and presets that it blends into. It
/// dresses the scene's `Environment` and its sun each frame, and keeps rain and snow about the followed
/// object.
class Sky : public Component {
 public:
  static inline Ref<Sky> Instance;

  std::vector<WeatherPreset> presets;
  Ref<Object> player;  // rain falls about it, or else about the camera; at first, what is tagged "Player"
  /// Renderers that turn white in winter, such as the ground and the grass.
  std::vector<Ref<Renderer>> snow_cover;
  float ambient_volume = 0.5f, weather_volume = 1;
  int weather_layer = kDefaultLayer;  // of rain and snow, which a camera that leaves it out does not see
  float day_seconds = 1440;           // real seconds in a day
  float weather_seconds = 90;         // between automatic changes
  int days_in_season = 2;
  float blend_seconds = 3;

  // The scene's own look, which the hour and the weather change from.
  Color day_sky = Color::Hex(0x58B0EE), day_fog = Color::Hex(0xD9EFF7);
  float fog_density = 0.018f, fog_start = 12;

  float time_of_day() const { return hour_; }
  void SetTimeOfDay(float hour);
  int weather() const { return weather_; }
  void ChangeWeather(int index);
  void SetAutoWeather(bool on) { auto_weather_ = on; }
  bool auto_weather() const { return auto_weather_; }
  void SetSeasonProgress(bool on) { season_progress_ = on; }
  void SetSeason(Season season);
  Season season() const { return season_; }
  /// 0 by day, 1 at midnight.
  float Night() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void Build();
  void Dress();
  void Flash();
  Routine Thunder();

  Ref<Light> sun_;
  float clear_flare_ = 0;  // the sun's, under a clear sky by day
  Ref<ParticleSystem> rain_, snow_, stars_;
  std::vector<Ref<Object>> clouds_;
  Ref<AudioSource> day_sound_, night_sound_, rain_sound_, wind_sound_, thunder_;
  std::vector<std::pair<Ref<Renderer>, Asset<Material>>> summer_looks_;
  // Ours, so that their glow may follow the night.
  std::vector<std::shared_ptr<Material>> snow_looks_;
  WeatherPreset shown_;  // blending toward the chosen one
  Random random_ = Random::Fresh();
  float hour_ = 12;
  float since_change_ = 0;
  float flash_ = 0;
  float next_flash_ = 4;
  int weather_ = 0;
  int day_ = 0;
  Season season_ = Season::Spring;
  bool auto_weather_ = false;
  bool season_progress_ = true;
};

}  // namespace vornly
