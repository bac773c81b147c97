/*
 * Blends the scene's light between day and night and switches distant objects on and off. The
 * start keeps the daytime colours and the sun's rotation, and later frames work from those copies,
 * so tints never build up. Lights move a little each frame by `MoveLights`, while the distance
 * check runs only when its timer passes the refresh rate.
 */
#include "craft/core/the_render.h"

#include "craft/core/save/player_data.h"
#include "craft/core/the_data.h"
#include "craft/core/the_game.h"
#include "craft/player/the_camera.h"
#include "craft/world/scenery/weather_system.h"
#include "craft/world/selectable.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kLightSpeed = 0.2f;  // a second

void SwitchByDistance(const GameData& settings) {
  TheCamera* camera = TheCamera::Get();
  if (!camera) return;
  // Distances are measured from a point shifted ahead of the camera's target, so more is kept
  // awake on the side being looked at.
  const Vec3 center = camera->GetTargetPosOffsetFace(settings.optim_facing_offset);
  for (Selectable& select : Selectable::GetAll()) {
    // An active range of 50 with a multiplier of 0.5 reaches 25.
    const float reach = settings.optim_distance_multiplier * select.active_range;
    select.SetActive(Distance(select.GetPosition(), center) < reach, settings.optim_turn_off_gameobjects);
  }
}

}  // namespace

void TheRender::OnStart() {
  dir_light_ = Light::Sun();
  day_air_ = Environment::Current();
  if (dir_light_) {
    start_rot_ = dir_light_->object().rotation();
    day_sun_ = dir_light_->color;
  }
  // An unlimited step puts the lights at their targets at once, so a game resumed at night does
  // not open in daylight. It must follow the copying above, or tinted colours would be taken for
  // the daytime ones.
  MoveLights(1, std::numeric_limits<float>::max());
  // A large world should not run whole for even half a second.
  update_timer_ = GameData::Get().optim_refresh_rate;
}

void TheRender::OnFrame() {
  const WeatherSystem* weather = WeatherSystem::Get();
  MoveLights(weather ? weather->GetLightMult() : 1, kLightSpeed * Time::Delta());

  const GameData& settings = GameData::Get();
  if ((update_timer_ += Time::Delta()) <= settings.optim_refresh_rate) return;
  update_timer_ = 0;
  SwitchByDistance(settings);
}

void TheRender::MoveLights(float light_mult, float step) {
  const GameData& settings = GameData::Get();
  const bool night = TheGame::IsNight();
  const auto move = [&](float& value, float target) { value = MoveTowards(value, target, step); };
  // At 0.2 a second, full darkness takes five seconds to arrive or to lift.
  move(darkness_, night ? 1 : 0);
  const Color tint = Lerp(kWhite, settings.night_tint, darkness_);
  Environment& air = Environment::Current();
  air.ambient_sky = day_air_.ambient_sky * tint;
  air.ambient_ground = day_air_.ambient_ground * tint;
  // Tinted twice, so the fog darkens more than the ambient light: a tint of 0.5 leaves it a
  // quarter.
  air.fog_color = day_air_.fog_color * tint * tint;
  move(air.ambient_intensity,
       light_mult * (night ? settings.night_light_ambient_intensity : settings.day_light_ambient_intensity));
  // A scene without a sun still has its ambient light and fog changed.
  if (!dir_light_) return;
  dir_light_->color = day_sun_ * tint;
  move(dir_light_->intensity,
       light_mult * (night ? settings.night_light_dir_intensity : settings.day_light_dir_intensity));
  move(dir_light_->shadow_strength, night ? 0 : 1);
  if (settings.rotate_shadows) {
    // One full turn in a day: midnight gives 180 degrees, 6 gives 270, and noon 360, which is the
    // rotation the scene began with.
    dir_light_->object().SetRotation(Euler(0, PlayerData::Get().day_time * 360 / 24 + 180, 0) * start_rot_);
  }
}

}  // namespace vornly::QuarrowEngine
