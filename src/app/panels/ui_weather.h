#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"

namespace vornly::app {

/// The sky's presets, by the numbers that the settings keep.
enum class WeatherType { Clear, Cloudy1, Cloudy2, Cloudy3, Cloudy4, Foggy, Rain, Snow, Stormy, Auto };

/// Chooses the weather, or automatic weather, and the hour, and remembers the weather.
class UIWeather : public Component {
 public:
  static constexpr int kAutoToggle = 11;

  Ref<Object> Panel_Common, MiniMap, Panel_Weather, Panel_Time;
  std::array<Ref<Toggle>, 12> WeatherToggles;  // 1 stands for the four cloudy ones, 11 for automatic
  std::array<Ref<Toggle>, 4> TimeToggles;      // morning, midday, afternoon, night
  WeatherType StartWeather = WeatherType::Auto;
  float StartHour = -1;
  Ref<Slider> sliderTime;
  /// Shows the period of the day: one of `ImagerSet`, in the order of `TimeToggles`.
  Ref<Icon> ImageBack;
  std::array<std::string, 4> ImagerSet{"wb_twilight", "wb_sunny", "light_mode", "nights_stay"};

  void ShowWeather();
  void ShowTime();
  void Hide();
  void OverHide();
  void SetWeatherID(int id);
  void AutoWeather();
  void ChangeTimeSlider();
  void ChangeTimeClick(int index);

 private:
  void OnStart() override;
  void DelayedSetup();
  static void SetWinter(bool winter);
};

}  // namespace vornly::app
