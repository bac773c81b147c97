/*
 * Turns taps on the weather and time panels into changes of the sky, and keeps the weather choice
 * in the stored preferences. At start the hour is set at once, while the stored weather follows a
 * second later in DelayedSetup. ChangeTimeClick moves the slider, and ChangeTimeSlider turns the
 * slider's value into the hour, the icon and the lit toggle. Without a sky the panels still open
 * and close, and automatic weather is still remembered.
 */
#include "app/panels/ui_weather.h"

#include "app/shell/player_prefs_key.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "services/sky/sky.h"

namespace vornly::app {
namespace {

// The hour at which each period of TimeToggles begins, matching the bounds tested in
// ChangeTimeSlider. Index 0 puts the slider at 6 / 24 = 0.25, which reads back as hour 6 and
// period 0.
constexpr float kPeriodHours[] = {6, 11, 15, 20};

// Snow brings winter. (Counted from 1, it would be 8.)
bool IsWintry(int id) { return id == static_cast<int>(WeatherType::Snow); }

}  // namespace

void UIWeather::OnStart() {
  if (Sky* sky = Sky::Instance.get())
    sky->SetTimeOfDay(StartHour > 0 ? StartHour : Random::Shared().Range(6.f, 18.f));
  Schedule("Setup", 1, [this] { DelayedSetup(); });
}

void UIWeather::DelayedSetup() {
  Sky* sky = Sky::Instance.get();
  if (!sky) return;
  const int w = PlayerPrefsKey::WeatherID();
  if (w == PlayerPrefsKey::kNoWeatherChosen) {
    if (StartWeather == WeatherType::Auto) {
      sky->ChangeWeather(0);
      PlayerPrefsKey::SetIsAutoWeather(true);
    } else {
      sky->ChangeWeather(static_cast<int>(StartWeather));
    }
  } else if (w >= 0 && w < static_cast<int>(sky->presets.size())) {
    sky->ChangeWeather(w);
  } else {
    Log::Warning("The stored weather {} is none of the sky's: keeping it clear.", w);
    sky->ChangeWeather(0);
  }
  // The flag is read here because the branch above may just have turned it on. Under automatic
  // weather the season is left alone.
  if (IsWintry(w) && !PlayerPrefsKey::IsAutoWeather()) SetWinter(true);
  sky->SetAutoWeather(PlayerPrefsKey::IsAutoWeather());
}

void UIWeather::SetWinter(bool winter) {
  Sky* sky = Sky::Instance.get();
  if (!sky) return;
  // Winter holds the seasons still, so that the snow keeps its season; any other choice lets them
  // run on from spring.
  sky->SetSeasonProgress(!winter);
  sky->SetSeason(winter ? Season::Winter : Season::Spring);
}

void UIWeather::SetWeatherID(int id) {
  Sky* sky = Sky::Instance.get();
  if (!sky) return;
  sky->SetAutoWeather(false);
  // Range leaves out its upper end, so the cloudy toggle yields 1, 2, 3 or 4. The drawn number is
  // what gets stored, and ShowWeather folds it back to toggle 1.
  if (id == 1) id = Random::Shared().Range(1, 5);
  sky->ChangeWeather(id);
  PlayerPrefsKey::SetWeatherID(id);
  PlayerPrefsKey::SetIsAutoWeather(false);
  SetWinter(IsWintry(id));
}

void UIWeather::AutoWeather() {
  // With the choice forgotten, the next DelayedSetup falls back on StartWeather.
  PlayerPrefsKey::SetWeatherID(PlayerPrefsKey::kNoWeatherChosen);
  PlayerPrefsKey::SetIsAutoWeather(true);
  if (Sky* sky = Sky::Instance.get()) {
    sky->SetSeasonProgress(true);
    sky->SetAutoWeather(true);
  }
}

void UIWeather::ShowWeather() {
  if (Panel_Common) Panel_Common->SetActive(false);
  if (MiniMap) MiniMap->SetActive(false);
  if (Panel_Weather) Panel_Weather->SetActive(true);
  int stored = PlayerPrefsKey::WeatherID();
  if (stored >= 1 && stored <= 4) stored = 1;
  if (stored >= 0 && stored < static_cast<int>(WeatherToggles.size()) && WeatherToggles[stored] &&
      !WeatherToggles[stored]->is_on())
    WeatherToggles[stored]->SetOn(true);
}

void UIWeather::ShowTime() {
  if (Panel_Common) Panel_Common->SetActive(false);
  if (MiniMap) MiniMap->SetActive(false);
  if (Panel_Time) Panel_Time->SetActive(true);
  if (sliderTime && Sky::Instance) sliderTime->SetValue(Sky::Instance->time_of_day() / 24);
}

void UIWeather::Hide() {
  if (Panel_Common) Panel_Common->SetActive(true);
  if (MiniMap) MiniMap->SetActive(true);
  if (Panel_Weather) Panel_Weather->SetActive(false);
  if (Panel_Time) Panel_Time->SetActive(false);
  // IsMouseOverInterface answers true for half a second after this moment, so the tap that closes
  // a panel does not also reach the scene.
  PlayerPrefsKey::MoreCloseTime = Time::Now();
}

void UIWeather::OverHide() {
  for (const Ref<Object>& panel : {Panel_Weather, Panel_Time}) {
    if (panel && panel->active_self()) panel->SetActive(false);
  }
}

void UIWeather::ChangeTimeSlider() {
  if (!sliderTime) return;
  // A lower value is raised to 0.01, which is hour 0.24, and this call leaves the sky as it was.
  if (sliderTime->value() < 0.01f) return sliderTime->SetValue(0.01f);
  const float hour = sliderTime->value() * 24;
  if (Sky::Instance) Sky::Instance->SetTimeOfDay(hour);
  // Night wraps around midnight: hours 20 and 5 both give 3, while 14 gives 1.
  const int period = hour < 6 ? 3 : hour < 11 ? 0 : hour < 15 ? 1 : hour < 20 ? 2 : 3;
  if (ImageBack) ImageBack->icon = ImagerSet[period];
  if (TimeToggles[period] && !TimeToggles[period]->is_on()) TimeToggles[period]->SetOn(true);
}

void UIWeather::ChangeTimeClick(int index) {
  if (sliderTime) sliderTime->SetValue(index >= 0 && index < 4 ? kPeriodHours[index] / 24 : 0);
}

}  // namespace vornly::app
