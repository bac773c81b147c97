#pragma once

#include <optional>
#include <span>

#include "engine/render/frame/draw.h"
#include "engine/render/frame/view.h"

namespace vornly {

class Light;

/// The scene's lights and air as one camera sees them, in the form that shaders read.
class Lighting {
 public:
  Lighting(const Camera& camera, const View& view);

  static const Gpu::RenderTarget& ShadowMap();

  /// What the sun sees of the camera's surroundings; none when there are no shadows.
  const std::optional<View>& shadow_view() const { return shadow_view_; }
  /// Each a place and a range.
  std::span<const Vec4> lamps() const { return {block_.lamp_places.data(), lamp_count_}; }

  PassInputs ShadowInputs() const;
  PassInputs ViewInputs() const;

 private:
  static constexpr size_t kMostLamps = 4;

  /// As in shaders/include/world.glsl.
  struct WorldBlock {
    Mat4 to_clip, to_shadow;
    Vec3 eye, right, up, forward;
    Vec2 lens, bend;
    float time;
    Vec3 wind;
    Vec3 to_sun, sun_light, sky_light, ground_light;
    float rim;
    float shadow_strength, shadow_distance, shadow_lift, shadow_blur, pattern_scale;
    Vec2 pattern_shift;
    Vec3 sky_color;
    float sun_glow;
    Vec3 fog_color;
    float fog_density, fog_start;
    std::array<Vec4, kMostLamps> lamp_places;
    std::array<Vec3, kMostLamps> lamp_lights;
    Vec4 crop;  // the camera's
  };

  void AimShadows(const Camera& camera, const View& view, const Light& sun);
  void ChooseLamps(const View& view);

  WorldBlock block_{};
  std::optional<View> shadow_view_;
  Asset<Texture> pattern_;
  size_t lamp_count_ = 0;
};

}  // namespace vornly
