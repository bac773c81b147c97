#pragma once

#include "engine/scene/component.h"
#include "fur/fur_renderer.h"

namespace vornly::app {

/// Shows the furred model, or the plain one on a device whose shaders are too simple for fur.
class FurSetting : public Component {
 public:
  static constexpr int kLeastShaderLevel = 45;

  Ref<Object> FurObj;
  Ref<Object> StandardObj;

 private:
  void OnStart() override;
};

/// Turns the fur renderer on where the graphics interface can run it.
class PlayerSkin : public Component {
 public:
  Ref<fur::FurRenderer> FurRend;
  Ref<Object> FurMesh;  // a stand-by mesh of the coat

 private:
  void OnStart() override;
};

}  // namespace vornly::app
