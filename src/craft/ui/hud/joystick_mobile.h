#pragma once

#include "engine/ui/element.h"

namespace vornly::QuarrowEngine {

/// Shows the stick where a finger is steering. It is anchored to the canvas's centre.
class JoystickMobile : public Component {
 public:
  Ref<Element> pin;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<AlphaGroup> canvas;
};

}  // namespace vornly::QuarrowEngine
