#pragma once

#include "engine/scene/component.h"

namespace vornly::app {

/// Sets the process up, and soon moves on to the loading scene.
class StartScreen : public Component {
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace vornly::app
