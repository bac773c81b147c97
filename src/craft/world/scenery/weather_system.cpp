/*
 * Keeps one current weather, remembers it in the saved game and redraws it once a day. The save
 * keys end in `group`, which is how scenes share both the weather and the day of its last draw.
 * Startup, the daily draw and outside callers all go through ChangeWeather, which saves the id and
 * swaps the effect.
 */
#include "craft/world/scenery/weather_system.h"

#include "craft/core/save/player_data.h"
#include "craft/core/the_game.h"
#include "craft/player/the_camera.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

Ref<WeatherSystem> instance;

}  // namespace

WeatherSystem* WeatherSystem::Get() { return instance; }

void WeatherSystem::OnCreate() {
  instance = this;
  if (!default_weather) SetEnabled(false);
}

void WeatherSystem::OnStart() {
  const std::string saved = PlayerData::Get().GetCustomString("weather_" + group);
  // The default is matched by id first, so it need not be in `weathers`. An id that is no longer
  // listed gives null, which ChangeWeather ignores.
  ChangeWeather(saved.empty() || saved == default_weather->id ? default_weather : GetWeather(saved));
}

void WeatherSystem::OnFrame() {
  if (!update_timer_.Tick(Time::Delta(), 1)) return;
  PlayerData& save = PlayerData::Get();
  const std::string key = "weather_day_" + group;
  // If the last draw was on day 3, day 4 at hour 5 still waits, and the first check from hour 6
  // draws. The stored day stops a reload from drawing again.
  if (save.GetCustomInt(key) >= save.day || save.day_time < weather_change_time) return;
  ChangeWeatherRandom();
  save.SetCustomInt(key, save.day);
}

const WeatherData* WeatherSystem::GetWeather(std::string_view id) const {
  const auto found = std::ranges::find(weathers, id, &WeatherData::id);
  return found == weathers.end() ? nullptr : *found;
}

void WeatherSystem::ChangeWeather(const WeatherData* weather) {
  // Choosing the current weather again leaves its effect running instead of restarting it.
  if (!weather || std::exchange(current_weather_, weather) == weather) return;
  PlayerData::Get().SetCustomString("weather_" + group, weather->id);
  if (current_weather_fx_) current_weather_fx_->Destroy();
  TheCamera* camera = TheCamera::Get();
  if (weather->weather_fx)
    current_weather_fx_ = weather->weather_fx.Instantiate(camera ? camera->GetTargetPos() : kZero);
}

void WeatherSystem::ChangeWeatherRandom() {
  if (weathers.empty()) return;
  const auto* drawn = PickByWeight(weathers, &WeatherData::probability, Random::Shared());
  // A draw that yields nothing falls back to the default.
  ChangeWeather(drawn ? *drawn : default_weather);
}

}  // namespace vornly::QuarrowEngine
