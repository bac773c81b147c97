#pragma once

#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/scene/object.h"

namespace vornly::QuarrowEngine {

/// Moves the sun and the ambient light toward day or night, and switches off the objects far from the camera.
class TheRender : public Component {
 private:
  void OnStart() override;
  void OnFrame() override;

  /// By at most `step`.
  void MoveLights(float light_mult, float step);

  Ref<Light> dir_light_;
  Quat start_rot_ = kNoRotation;
  Color day_sun_;
  Environment day_air_;
  float darkness_ = 0;
  float update_timer_ = 0;
};

}  // namespace vornly::QuarrowEngine
