/*
 * Checks in each late frame whether the sun shows, and moves seen_ toward 1 or 0; the camera pass
 * scales the flare by it.
 */
#include "engine/render/flare_layer.h"

#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/time.h"

namespace vornly {

void FlareLayer::OnLateFrame() {
  const Camera* eye = object().Get<Camera>();
  const Light* sun = Light::Sun();
  bool clear = false;
  if (eye && sun && sun->flare > 0) {
    const Vec3 to_sun = -sun->object().forward();
    const Vec3 on_screen = eye->WorldToViewport(eye->object().position() + to_sun * 100.f);
    clear =
        on_screen.z > 0 && on_screen.x > -0.1f && on_screen.x < 1.1f && on_screen.y > -0.1f &&
        on_screen.y < 1.1f &&
        !Physics::RayCast({eye->object().position(), to_sun}, eye->far_plane, {.triggers = Triggers::Ignore});
  }
  // At 0.25 seconds, a frame of 0.05 gives 0.2, so a full fade takes five frames. Zero jumps at
  // once.
  const float step = fade_seconds > 0 ? Time::UnscaledDelta() / fade_seconds : 1;
  seen_ = std::clamp(seen_ + (clear ? step : -step), 0.f, 1.f);
}

}  // namespace vornly
