/*
 * Sets up the sky with its weather presets and builds the two panels that control weather and time
 * of day. Tables list the choices, and each row becomes a toggle that passes its id to one shared
 * `UIWeather` on the canvas. The weather ids are positions in the preset list, so the list and the
 * table must change together. Both panels start hidden and are opened from buttons in the talking
 * panel.
 */
#include "content/pet/pet_weather.h"

#include "app/panels/ui_weather.h"
#include "content/kit/dialog.h"
#include "content/kit/grid.h"
#include "content/pet/meadow.h"
#include "content/pet/pet_interface.h"
#include "engine/render/environment.h"
#include "services/sky/sky.h"

namespace vornly::content {
namespace {

using namespace app;
using namespace kit;

// In the order of `WeatherType`.
std::vector<WeatherPreset> Presets() {
  // Position is what counts: Clear is 0, the four cloudy steps are 1 to 4, Foggy is 5, Rain 6,
  // Snow 7 and Stormy 8. An entry inserted in the middle shifts the ids in `kWeathers`. A field
  // left out keeps its default from `WeatherPreset`.
  return {
      {.name = "Clear", .clouds = 0.1f},
      {.name = "Cloudy1", .clouds = 0.35f, .haze = 1.1f, .dimming = 0.05f},
      {.name = "Cloudy2", .clouds = 0.55f, .haze = 1.2f, .dimming = 0.15f},
      {.name = "Cloudy3", .clouds = 0.75f, .haze = 1.35f, .dimming = 0.25f, .wind = 1.4f},
      {.name = "Cloudy4", .clouds = 0.95f, .haze = 1.5f, .dimming = 0.35f, .wind = 1.6f},
      {.name = "Foggy", .clouds = 0.6f, .haze = 5, .dimming = 0.35f, .wind = 0.5f},
      {.name = "Rain", .clouds = 0.9f, .haze = 1.8f, .dimming = 0.4f, .rain = 1500, .wind = 1.6f},
      {.name = "Snow", .clouds = 0.8f, .haze = 1.4f, .dimming = 0.3f, .snow = 420, .wind = 1.8f},
      {.name = "Stormy",
       .clouds = 1,
       .haze = 2.2f,
       .dimming = 0.65f,
       .rain = 2200,
       .lightning = true,
       .wind = 2.6f},
  };
}

// `id` is what `UIWeather` receives, `name` names the object and `text` is what the player reads.
struct Choice {
  int id;
  const char *name, *text, *icon;
};

// Cloudy stands for the first of the four cloudy presets; 2, 3 and 4 have no button. The id 11
// lies outside the presets and must equal `UIWeather::kAutoToggle`, or the last button would ask
// for a preset that does not exist.
constexpr Choice kWeathers[] = {
    {0, "Clear", "Sunny", "wb_sunny"},       {1, "Cloudy", "Cloudy", "cloud"},
    {5, "Foggy", "Foggy", "foggy"},          {6, "Rain", "Rain", "umbrella"},
    {7, "Snow", "Snow", "ac_unit"},          {8, "Stormy", "Storm", "thunderstorm"},
    {11, "Auto", "Surprise me", "autorenew"}};
// The object's name and the shown text can differ: period 2 is named Afternoon but reads Evening.
constexpr Choice kPeriods[] = {{0, "Morning", "Morning", "wb_twilight"},
                               {1, "Midday", "Midday", "wb_sunny"},
                               {2, "Afternoon", "Evening", "light_mode"},
                               {3, "Night", "Night", "nights_stay"}};

void AddWeatherPanel(Object& canvas, UIWeather& weather) {
  const Dialog dialog = AddDialog(canvas, "WeatherPanel", "Weather", {420, 360}, {.color = kSky});
  weather.Panel_Weather = dialog.root;
  dialog.close->Clicked.Add(&weather, &UIWeather::Hide);
  auto& group = dialog.body.Add<ToggleGroup>();
  const Grid grid{2, 3, {176, 64}, {10, 10}, Anchor::kTop, {0, 6}};
  // The last, which picks for you, spans the row beneath the others.
  const auto place = [&grid](int i) {
    // Rows 0 to 5 fill the grid's six cells and row 6 goes to the bottom, so the automatic choice
    // must stay last in the table.
    return i < 6 ? grid[i] : Inside(Anchor::kBottom, {0, 4}, {grid.size().x, grid.cell.y});
  };
  for (int i = 0; const auto& [id, name, text, icon] : kWeathers) {
    Toggle& toggle = AddChoice(dialog.body, name, text, icon, place(i++), &group);
    // Stored by id and not by row: Foggy is the third row but goes to slot 5.
    weather.WeatherToggles[id] = toggle;
    // `id = id` makes a copy for the handler, which outlives this turn of the loop.
    toggle.Clicked.Add(&weather, [&weather, id = id] {
      if (id == UIWeather::kAutoToggle) {
        weather.AutoWeather();
      } else {
        weather.SetWeatherID(id);
      }
    });
  }
  dialog.root.SetActive(false);
}

void AddTimePanel(Object& canvas, UIWeather& weather) {
  const Dialog dialog = AddDialog(canvas, "TimePanel", "Time of day", {420, 360}, {.color = kOrange});
  weather.Panel_Time = dialog.root;
  dialog.close->Clicked.Add(&weather, &UIWeather::Hide);
  weather.ImageBack = AddIcon(dialog.body, "wb_sunny", At(Anchor::kTop, {0, -40}, 72), kGold);
  weather.sliderTime = AddSlider(dialog.body, "TimeSlider", At(Anchor::kCenter, {0, 10}, {320, 44}));
  // The slider's new value is dropped here, as `ChangeTimeSlider` takes no argument.
  weather.sliderTime->Changed.Add(&weather, [&weather](float) { weather.ChangeTimeSlider(); });
  auto& group = dialog.body.Add<ToggleGroup>();
  // Four cells of 86 with gaps of 6 come to 362, which fits the dialog's 420.
  const Grid row = Row(4, {86, 86}, 6, Anchor::kBottom, {0, 4});
  for (int i = 0; const auto& [id, name, text, icon] : kPeriods) {
    Toggle& toggle = AddChoice(dialog.body, name, text, icon, row[i++], &group);
    weather.TimeToggles[id] = toggle;
    toggle.Clicked.Add(&weather, [&weather, id = id] { weather.ChangeTimeClick(id); });
  }
  dialog.root.SetActive(false);
}

}  // namespace

void AddPetSky(std::vector<Ref<Renderer>> snow_cover) {
  Object& sky_object = Object::Create("Sky");
  // The function captures `snow_cover` by reference and moves from it, so it must run before
  // `AddPetSky` returns and only once.
  sky_object.Add<Sky>([&](Sky& sky) {
    sky.presets = Presets();
    sky.snow_cover = std::move(snow_cover);
    sky.weather_layer = kUnreflectedLayer;
    // The fog in force at this moment becomes the sky's daytime fog, so a setting that has its own
    // must apply it before this call.
    const Environment& air = Environment::Current();
    sky.day_fog = air.fog_color;
    sky.fog_density = air.fog_density;
    sky.fog_start = air.fog_start;
  });
}

void AddWeatherPanels(Object& canvas, UIMainScene& scene) {
  auto& weather = canvas.Add<UIWeather>();
  // Taken from the scene as it is now, so the interface must already have its talking panel.
  weather.Panel_Common = scene.TalkingPanel;
  AddWeatherPanel(canvas, weather);
  AddTimePanel(canvas, weather);

  AddTool(scene, 2, "Weather", "wb_cloudy", kSky).Clicked.Add(&weather, &UIWeather::ShowWeather);
  AddTool(scene, 3, "Time", "schedule", kOrange).Clicked.Add(&weather, &UIWeather::ShowTime);
}

}  // namespace vornly::content
