/*
 * Turns one camera's surroundings into the block of values that shaders read, and aims the view
 * from which the sun's shadows are drawn. The constructor does the work in order: it fills the
 * block from camera and air, picks the lamps, then adds the sun and, if that casts shadows, the
 * shadow view. The two input methods then only wrap the block for a pass. Whether `shadow_view_`
 * is set decides between plain and shadowed sunlight.
 */
#include "engine/render/frame/lighting.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/frame/shared_assets.h"
#include "engine/render/light.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace vornly {
namespace {

constexpr float kSunShare = 0.6f;   // with the ambient light, this shows a surface in about its own colour
constexpr float kCasterReach = 30;  // how far toward the sun something may stand and still cast into view

/// The inverse of `Shade` in lighting.glsl.
Vec3 LightOf(Color color, float intensity) {
  // Squaring stands in for decoding the colour: a channel of 0.5 at intensity 2 gives 0.25 * 2 =
  // 0.5. A negative intensity counts as none.
  return Vec3((color * color).ToVec4()) * std::max(intensity, 0.f);
}

}  // namespace

Lighting::Lighting(const Camera& camera, const View& view) {
  const Environment& air = Environment::Current();
  // Half the view's height at distance 1: a field of view of 60 degrees gives tan 30, about 0.58.
  // An orthographic view doesn't widen with distance, so there the angle alone supplies a slope.
  const float rise = camera.orthographic ? std::tan(Radians(camera.field_of_view / 2)) : camera.HalfView(1).y;
  block_ = {.to_clip = view.world_to_clip,
            .to_shadow = kIdentity,
            .eye = view.eye,
            .right = view.right,
            .up = view.up,
            .forward = view.forward,
            .lens = {rise * camera.aspect(), rise},
            .bend = view.bend,
            .time = Time::Now(),
            .wind = air.wind,
            .to_sun = kUp,
            .sky_light = LightOf(air.ambient_sky, air.ambient_intensity),
            .ground_light = LightOf(air.ambient_ground, air.ambient_intensity),
            .rim = air.rim,
            .shadow_distance = air.shadow_distance,
            .sky_color = air.sky_color.ToVec4(),
            .sun_glow = air.sun_glow,
            .fog_color = air.fog_color.ToVec4(),
            .fog_density = air.fog_density,
            .fog_start = air.fog_start,
            .crop = camera.crop};
  // Comes before the returns below, so that lamps work in a scene with no sun.
  if (camera.point_lights) ChooseLamps(view);

  const Light* sun = Light::Sun();
  if (!sun) return;
  block_.to_sun = -sun->object().forward();
  block_.sun_light = LightOf(sun->color, sun->intensity * kSunShare);
  // Such a sun still lights the scene, but `shadow_view_` and `pattern_` stay empty, so its
  // dapples go along with its shadows.
  if (!camera.shadows || sun->shadow_strength <= 0 || sun->intensity <= 0 || air.shadow_distance <= 0) return;
  block_.shadow_strength = Clamp01(sun->shadow_strength);
  pattern_ = sun->pattern;
  AimShadows(camera, view, *sun);
}

const Gpu::RenderTarget& Lighting::ShadowMap() { return SharedAssets::Get().shadows.target(); }

// The map covers a ball around the near part of the view and moves in whole texels, so that edges hold still
// when the camera moves or turns.
void Lighting::AimShadows(const Camera& camera, const View& view, const Light& sun) {
  // The turn that the map keeps, which may lag slightly behind the one in `to_sun`.
  const Quat sun_rotation = SharedAssets::Get().shadows.Aim(sun.object().rotation());
  const float depth = block_.shadow_distance;
  const float corner = camera.orthographic ? Length(camera.HalfView(0)) : Length(block_.lens) * depth;
  // The point on the view's axis equally far from the eye and the far corners, which gives the
  // smallest ball around both. With depth 40 and corner 30 it is 2500 / 80 = 31.25, and the radius
  // is hypot(8.75, 30) = 31.25 too. A view wider than that is held at `depth`, where the radius is
  // the corner itself.
  const float middle =
      camera.orthographic ? depth / 2 : std::min(depth, (depth * depth + corner * corner) / (2 * depth));
  const float radius = std::hypot(depth - middle, corner);
  const float texels = static_cast<float>(ShadowMap().size().x), texel = 2 * radius / texels;
  // Rounded along the sun's axes, since the map's texels line up with those and not with the
  // world's. The radius depends on neither the camera's place nor its turn, so the texel size
  // holds still too.
  const Vec3 center = glm::round(Inverse(sun_rotation) * (view.eye + view.forward * middle) / texel) * texel;

  shadow_view_ = view;
  shadow_view_->for_shadows = true;
  shadow_view_->mirrored = false;
  // The map is drawn unbent, so culling for it must not allow for the bend either; `ShadowInputs`
  // clears the shader's copy to match.
  shadow_view_->bend = {};
  // `center` is already in the sun's space, so it is subtracted after the turn. The near plane
  // lies farther out than the ball, to keep casters that stand between it and the sun.
  shadow_view_->SetWorldToClip(
      glm::orthoLH_ZO(-radius, radius, -radius, radius, -radius - kCasterReach, radius) *
      Compose(-center, Inverse(sun_rotation)));
  // Takes x and y from -1..1 to the map's 0..1 and leaves depth, which is 0..1 already.
  block_.to_shadow = Compose({0.5f, 0.5f, 0}, kNoRotation, {0.5f, 0.5f, 1}) * shadow_view_->world_to_clip;
  block_.shadow_lift = 2 * texel;
  block_.shadow_blur = 1 / texels;
  // A map coordinate times the scale plus the shift is a place across the sun's rays in pattern
  // repeats, so the pattern stays put while the map moves. With radius 30, size 6 and a center at
  // 12, the middle of the map gives 0.5 * 10 - 3 = 2, which is 12 / 6.
  block_.pattern_scale = 2 * radius / sun.pattern_size;
  block_.pattern_shift = (Vec2(center) - radius) / sun.pattern_size;
}

void Lighting::ChooseLamps(const View& view) {
  std::vector<const Light*> lamps;
  for (const Light& light : Light::All()) {
    if (light.type != Light::Type::Point || light.intensity <= 0 || light.range <= 0) continue;
    // A lamp counts when the box around its range is in view, even if the lamp itself is not.
    if (view.Sees(light.object().position(), Vec3{light.range})) lamps.push_back(&light);
  }
  // Stable, so that lamps equally far away keep their order and don't trade places between frames.
  std::ranges::stable_sort(lamps, {},
                           [&](const Light* lamp) { return Distance(lamp->object().position(), view.eye); });
  lamp_count_ = std::min(lamps.size(), kMostLamps);
  // Slots past `lamp_count_` keep a range of 1 rather than 0, and their lights stay black.
  block_.lamp_places.fill({kZero, 1});
  for (size_t i = 0; i < lamp_count_; ++i) {
    block_.lamp_places[i] = {lamps[i]->object().position(), lamps[i]->range};
    block_.lamp_lights[i] = LightOf(lamps[i]->color, lamps[i]->intensity);
  }
}

PassInputs Lighting::ShadowInputs() const {
  WorldBlock block = block_;
  // Works on a copy, because `ViewInputs` needs the camera's own matrix and bend.
  if (shadow_view_) block.to_clip = shadow_view_->world_to_clip;
  block.bend = {};
  PassInputs inputs{.for_shadows = true};
  inputs.bindings.Set("World", Gpu::Buffer::Transient(std::span(&block, 1)));
  return inputs;
}

PassInputs Lighting::ViewInputs() const {
  PassInputs inputs;
  inputs.bindings.Set("World", Gpu::Buffer::Transient(std::span(&block_, 1)));
  inputs.bindings.Set("shadow_map", ShadowMap().depth, {.compare = true});
  if (shadow_view_)
    inputs.sunlight = pattern_ ? PassInputs::Sunlight::Dappled : PassInputs::Sunlight::Shadowed;
  // `pattern_` is set only just before the shadows are aimed, so a pattern implies a shadow view.
  if (pattern_) inputs.bindings.Set("sun_pattern", pattern_->image(), {.wrap = Gpu::Sampler::Wrap::Repeat});
  return inputs;
}

}  // namespace vornly
