#pragma once

#include "craft/core/catalogue/rule_data.h"
#include "craft/core/chance.h"

namespace vornly::QuarrowEngine {

/// Draws the weather once a day. Scenes with the same `group` share it.
class WeatherSystem : public Component {
 public:
  const WeatherData* default_weather = nullptr;  // without it there is no weather
  std::vector<const WeatherData*> weathers;
  std::string group;
  float weather_change_time = 6;  // the hour

  static WeatherSystem* Get();

  const WeatherData* GetWeather(std::string_view id) const;
  void ChangeWeather(const WeatherData* weather);
  void ChangeWeatherRandom();
  float GetLightMult() const { return current_weather_ ? current_weather_->light_mult : 1; }
  bool HasWeatherEffect(WeatherEffect effect) const {
    return current_weather_ && current_weather_->effect == effect;
  }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  const WeatherData* current_weather_ = nullptr;
  Ref<Object> current_weather_fx_;
  SlowTimer update_timer_{0};
};

}  // namespace vornly::QuarrowEngine
