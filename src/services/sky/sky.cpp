/*
 * Runs a scene's day, seasons and weather. Build makes the particle systems, clouds and sounds
 * once; OnFrame then moves the hour on, steps shown_ toward the chosen preset and calls Dress,
 * which works out light, fog, clouds and volumes afresh from the hour, the season, shown_ and
 * flash_. ChangeWeather only picks the goal of the blend. OnLateFrame moves rain, snow and stars
 * to whom they follow. Build must come before the first Dress, which relies on what it made.
 */
#include "services/sky/sky.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/model.h"
#include "engine/scene/find.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace vornly {
namespace {

constexpr int kClouds = 12;
// Dawn is over by the weather panel's morning at 6, and dusk deepens into its night at 20.
constexpr float kSunrise = 5.5f, kSunset = 19.5f;
// Rain and snow thinner than a shower are faded as well as sparse, so that what has fallen goes with its
// weather rather than outlive it by a whole fall.
constexpr float kFullRain = 1400, kFullSnow = 400;
// Snow gives back the light of the sky: white by day, moonlit blue by night.
const Color kSnowGlow = Color::Hex(0xA8B2C0), kNightSnowGlow = Color::Hex(0x34466E);

// Clamped, since a weight may pass 1, as dusk * 1.2 does for the sun's colour.
Color Mix(Color a, Color b, float t) { return Lerp(a, b, Clamp01(t)); }

/// 1 when the sun is high, below 0 at night.
float SunHeight(float hour) {
  // Day lasts 14 hours and night 10. At 12.5, 7 of the 14 have passed and the sine is 1; at 0.5, 5
  // of the 10 have passed and the result is -1. Adding 24 keeps the hours before sunrise from
  // giving a negative remainder.
  const float day = kSunset - kSunrise, since_rise = std::fmod(hour - kSunrise + 24, 24.f);
  return since_rise < day ? std::sin(since_rise / day * kPi)
                          : -std::sin((since_rise - day) / (24 - day) * kPi);
}

/// Fades what has already fallen with its weather, and clears it once the weather has gone.
void LetFall(ParticleSystem& fall, float rate, float full) {
  fall.rate = rate;
  fall.tint = kWhite.WithAlpha(Clamp01(rate / full));
  if (rate == 0) fall.Clear();
}

AudioSource& Loop(Object& object, std::string_view clip) {
  auto& source = object.Add<AudioSource>();
  source.clip = AudioClip::Load(clip);
  source.loop = source.play_on_enable = true;
  source.volume = 0;
  return source;
}

ParticleSystem& Fall(Object& parent, std::string name) {
  auto& fall = parent.AddChild(std::move(name), {0, 12, 0}).Add<ParticleSystem>();
  fall.shape = ParticleSystem::Shape::Box;
  fall.box = {34, 0.5f, 34};
  fall.speed = 0;
  // Rate times lifetime should stay below this, or the fall is cut short: 1400 * 1.3 = 1820 for
  // full rain, 400 * 7 = 2800 for full snow.
  fall.max_particles = 4000;
  fall.rate = 0;
  fall.casts_shadows = false;
  return fall;
}

}  // namespace

void Sky::OnCreate() {
  Instance = this;
  Build();
}

void Sky::OnStart() {
  if (!player) player = FindWithTag("Player");
}

void Sky::OnDestroy() {
  // Another Sky may have taken the place since, and it must stay.
  if (Instance.get() == this) Instance = nullptr;
}

void Sky::Build() {
  sun_ = Light::Sun();
  // Kept before Dress first writes the flare, which it sets to a share of this value each frame.
  if (sun_) clear_flare_ = sun_->flare;
  Object& weather = object().AddChild("Weather");

  auto& rain = Fall(weather, "Rain");
  rain.gravity = 2.2f;
  rain.lifetime = 1.3f;
  rain.size = 0.04f;
  rain.facing = ParticleSystem::Facing::Motion;
  rain.stretch = 0.05f;
  // Thin and faint, as rain is seen: many of them make the shower.
  rain.colors = {Color::Hex(0xDDEEFF, 0.55f), Color::Hex(0xB8D4F0, 0.45f)};
  rain.near_fade = 4;
  rain_ = rain;

  auto& snow = Fall(weather, "Snow");
  snow.gravity = 0.12f;
  snow.lifetime = 7;
  snow.size = {0.08f, 0.15f};
  snow.flutter = 1.2f;
  snow.colors = {kWhite};
  snow.near_fade = 1.5f;
  rain.object().SetLayer(weather_layer);
  snow.object().SetLayer(weather_layer);
  snow_ = snow;

  auto& stars = object().AddChild("NightStars").Add<ParticleSystem>();
  stars.shape = ParticleSystem::Shape::Sphere;
  stars.radius = 70;
  stars.speed = 0;
  // A single burst that lives a million seconds, with no loop and no rate: the stars stay, and
  // Dress shows or hides them by their tint.
  stars.loops = false;
  stars.rate = 0;
  stars.bursts = {{0, 500}};
  stars.lifetime = 1e6f;
  stars.size = {0.25f, 0.6f};
  stars.colors = {kWhite, Color::Hex(0xFFF2C4), Color::Hex(0xCFE0FF)};
  stars.world_space = false;
  stars.casts_shadows = false;
  stars_ = stars;

  for (int i = 0; i < kClouds; ++i) {
    // The 12 clouds stand 30 degrees apart, each moved by up to 10, so neighbours keep at least 10
    // between them.
    const float turn = 360.f * i / kClouds + random_.Range(-10.f, 10.f);
    const Vec3 place = Euler(0, turn, 0) * Vec3{0, random_.Range(18.f, 28.f), random_.Range(55.f, 85.f)};
    Object& cloud = object().AddChild("Cloud", place);
    cloud.SetLocalScale(random_.Range(2.f, 3.4f)).SetLocalRotation(Euler(0, turn + 90, 0));
    AddModel(cloud, "Nature/Cloud");
    clouds_.emplace_back(cloud);
  }

  day_sound_ = Loop(object(), "Sounds/SkyBirds");
  night_sound_ = Loop(object(), "Sounds/SkyCrickets");
  rain_sound_ = Loop(object(), "Sounds/SkyRain");
  wind_sound_ = Loop(object(), "Sounds/SkyWind");
  thunder_ = object().Add<AudioSource>();
  thunder_->clip = AudioClip::Load("Sounds/SkyThunder");
  // Starts in the first preset, which weather_ = 0 also names, rather than blending into it.
  if (!presets.empty()) shown_ = presets[0];
}

// Works for hours outside the day: -1 becomes 23, while 25 becomes 1, then 25, and the outer fmod
// makes it 1 again.
void Sky::SetTimeOfDay(float hour) { hour_ = std::fmod(std::fmod(hour, 24.f) + 24.f, 24.f); }

void Sky::ChangeWeather(int index) {
  if (index < 0 || index >= static_cast<int>(presets.size())) {
    Log::Warning("There is no weather {}.", index);
    return;
  }
  weather_ = index;
  since_change_ = 0;
}

void Sky::SetSeason(Season season) {
  // The same season is skipped only if the covers match it. Winter set while snow_cover was empty
  // has whitened nothing, so a second call may still do it once the list is filled.
  if (season == season_ && !summer_looks_.empty() == (season == Season::Winter)) return;
  season_ = season;
  const bool white = season == Season::Winter;
  if (white && summer_looks_.empty()) {
    for (const Ref<Renderer>& renderer : snow_cover) {
      if (!renderer || !renderer->material) continue;
      summer_looks_.emplace_back(renderer, renderer->material);
      // A copy for each renderer leaves the original material as it was for others that share it.
      // The original is stored first, to be put back when winter ends.
      Material snowy = *renderer->material;
      snowy.color = Color{0.42f, 0.44f, 0.47f};
      snowy.emission = Mix(kSnowGlow, kNightSnowGlow, Night());
      snow_looks_.push_back(Material::Create(snowy));
      renderer->material = snow_looks_.back();
    }
  } else if (!white) {
    for (auto& [renderer, look] : summer_looks_) {
      if (renderer) renderer->material = look;
    }
    summer_looks_.clear();
    snow_looks_.clear();
  }
}

// A height of 0.12 or more gives 0, and -0.28 or less gives 1. Halfway, at -0.08, it is 0.5, which
// comes about a quarter of an hour after sunset by the sky's clock.
float Sky::Night() const { return 1 - SmoothStep(-0.28f, 0.12f, SunHeight(hour_)); }

void Sky::OnFrame() {
  const float hours = 24 * Time::Delta() / day_seconds;
  // Tested before SetTimeOfDay wraps the hour and hides that midnight has passed. Days are counted
  // only here, so setting the hour from outside does not bring the next season nearer.
  if (hour_ + hours >= 24) {
    ++day_;
    // With 2 days in a season, days 2, 4 and 6 each bring the next one. days_in_season must not be
    // 0.
    if (season_progress_ && day_ % days_in_season == 0)
      SetSeason(static_cast<Season>((static_cast<int>(season_) + 1) % 4));
  }
  SetTimeOfDay(hour_ + hours);

  since_change_ += Time::Delta();
  if (auto_weather_ && since_change_ >= weather_seconds && !presets.empty()) {
    ChangeWeather(random_.Range(0, static_cast<int>(presets.size())));
  }

  // Blend toward the chosen weather.
  if (!presets.empty()) {
    const WeatherPreset& goal = presets[weather_];
    // This frame's share of a blend, which the factors below fit to the range of each value. With
    // 3 seconds, clouds go from 0 to 1 in 3 seconds, and rain from 0 to 1400 in 4.2.
    const float step = blend_seconds > 0 ? Time::Delta() / blend_seconds : 1;
    shown_.clouds = MoveTowards(shown_.clouds, goal.clouds, step);
    shown_.haze = MoveTowards(shown_.haze, goal.haze, step * 3);
    shown_.dimming = MoveTowards(shown_.dimming, goal.dimming, step);
    shown_.rain = MoveTowards(shown_.rain, goal.rain, step * 1000);
    shown_.snow = MoveTowards(shown_.snow, goal.snow, step * 300);
    shown_.wind = MoveTowards(shown_.wind, goal.wind, step * 2);
    shown_.lightning = goal.lightning;
  }

  if (shown_.lightning) {
    // Counts down only while there is lightning, so a later storm takes up the wait where the last
    // one left it.
    next_flash_ -= Time::Delta();
    if (next_flash_ <= 0) Flash();
  }
  flash_ = std::max(0.f, flash_ - Time::Delta() * 3);
  // Before the late frame, where water may still change the air.
  Dress();
}

void Sky::Flash() {
  flash_ = 1;
  next_flash_ = random_.Range(3.f, 8.f);
  StartRoutine(Thunder());
}

Routine Sky::Thunder() {
  co_await Seconds(0.5f);
  if (thunder_) thunder_->PlayOnce(thunder_->clip, weather_volume * random_.Range(0.7f, 1.f));
}

void Sky::OnLateFrame() {
  // The weather keeps to the player, and the stars to the eye.
  const Camera* camera = Camera::Main();
  if (const Object* center = player ? player.get() : camera ? &camera->object() : nullptr)
    object().FindChild("Weather")->SetPosition(Flattened(center->position()));
  // The sphere of stars is centred on the camera, so that walking never brings one nearer.
  if (camera) stars_->object().SetPosition(camera->object().position());
}

void Sky::Dress() {
  const float height = SunHeight(hour_);
  const float night = Night();
  // Strongest with the sun on the horizon, and gone at a height of 0.45 above or below it. At 0,
  // Night is about 0.22, which leaves dusk at about 0.87.
  const float dusk = (1 - Clamp01(std::abs(height) / 0.45f)) * (1 - night * 0.6f);
  const float grey = shown_.clouds * 0.85f;
  const bool winter = season_ == Season::Winter;

  Environment& air = Environment::Current();
  Color sky = Mix(day_sky, Color::Hex(0x1E2E63), night);
  sky = Mix(sky, Color::Hex(0xF2906E), dusk * 0.8f);
  // Mixed in after dusk, so that clouds cover the sunset too.
  sky = Mix(sky, Color::Hex(night > 0.5f ? 0x2A3346 : 0x8E9BAA), grey);
  Color fog = Mix(day_fog, Color::Hex(0x34467A), night);
  fog = Mix(fog, Color::Hex(0xFBC39A), dusk * 0.85f);
  fog = Mix(fog, Color::Hex(night > 0.5f ? 0x3A4358 : 0xBAC2CB), grey);
  if (winter || shown_.snow > 0) fog = Mix(fog, Color::Hex(0xE4EAF2), (1 - night) * 0.5f);
  air.sky_color = Mix(sky, kWhite, flash_ * 0.7f);
  air.fog_color = Mix(fog, kWhite, flash_ * 0.5f);
  air.fog_density = fog_density * shown_.haze * (1 - night * 0.35f);
  // Haze must be above 0. With the default fog, a haze of 2 by day doubles the density to 0.036
  // and halves the start to 6.
  air.fog_start = fog_start / shown_.haze;
  air.ambient_sky = Mix(Mix(Color::Hex(0xB6BDCC), Color::Hex(0x4560A8), night),
                        Mix(Color::Hex(0xA8AEB8), Color::Hex(0x3A4666), night),
                        grey * 0.6f);  // clouds grey it, by night too
  air.ambient_ground = Mix(Color::Hex(0xAE9F8E), Color::Hex(0x2E3A62), night);
  if (winter) air.ambient_ground = Mix(air.ambient_ground, Color::Hex(0xDDE3EC), 1 - night);
  air.ambient_intensity = Lerp(1.f, 0.62f, night) * (1 - grey * 0.35f) + flash_ * 0.9f;
  air.sun_glow = Lerp(1.f, 0.15f, night) * (1 - grey * 0.8f);
  air.wind = Vec3{0.9f, 0, 0.4f} * shown_.wind;

  if (sun_) {
    // By day the sun crosses behind the talking camera; by night the moon stands high over it.
    const float azimuth = 30 + (hour_ - 12) * 12;
    // The day's light stays at least 8 degrees up, since height falls to 0 and a little below
    // before Night passes 0.5.
    const float elevation = night > 0.5f ? 45.f : std::max(8.f, 60 * height);
    const Vec3 toward = Euler(-elevation, azimuth, 0) * kForward;
    // toward points at the sun, and its light travels the other way.
    sun_->object().SetRotation(LookRotation(-toward));
    sun_->color =
        Mix(Mix(Color::Hex(0xFFF5E4), Color::Hex(0xFFA565), dusk * 1.2f), Color::Hex(0xA9BCFF), night);
    sun_->intensity = Lerp(1.f, 0.32f, night) * (1 - shown_.dimming);
    sun_->shadow_strength = Lerp(1.f, 0.4f, std::max(night, grey));
    // Only a clear sun flares: not the moon, nor one behind clouds.
    sun_->flare = clear_flare_ * (1 - night) * (1 - grey) * (1 - grey) * (1 - shown_.dimming);
  }

  // Clouds of 0 show 2 of them, 0.5 shows 7, and 1 shows all 12.
  const int shown_clouds = 2 + RoundToInt(shown_.clouds * (kClouds - 2));
  for (int i = 0; i < kClouds; ++i) {
    clouds_[i]->SetActive(i < shown_clouds);
    const Color tint = Mix(Mix(kWhite, Color::Hex(0x7D8594), grey), Color::Hex(0x4A5578), night * 0.7f);
    for (const Ref<Renderer>& renderer : clouds_[i]->GetAllInChildren<Renderer>()) renderer->tint = tint;
  }
  for (const std::shared_ptr<Material>& snowy : snow_looks_)
    snowy->emission = Mix(kSnowGlow, kNightSnowGlow, night);
  LetFall(*rain_, shown_.rain, kFullRain);
  LetFall(*snow_, shown_.snow, kFullSnow);
  stars_->tint = kWhite.WithAlpha(night * (1 - grey));

  day_sound_->volume = ambient_volume * (1 - night) * (1 - Clamp01(shown_.rain / 400));
  night_sound_->volume = ambient_volume * night * (1 - Clamp01(shown_.rain / 400));
  rain_sound_->volume = weather_volume * Clamp01(shown_.rain / 900);
  // The ordinary breeze of 1 is silent, and a wind of 2.5 reaches full volume.
  wind_sound_->volume = weather_volume * Clamp01((shown_.wind - 1) / 1.5f);
}

}  // namespace vornly
