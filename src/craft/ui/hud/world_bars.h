#pragma once

#include "engine/ui/image.h"

// Bars that stand in the world and face the camera.
namespace vornly::QuarrowEngine {

class Destructible;

/// Shows once its target is hurt, and goes when that dies.
class HPBar : public Component {
 public:
  Ref<Image> fill;
  Ref<Destructible> target;

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<AlphaGroup> canvas_group;
};

/// Fills over `duration` and then removes itself, unless its maker moves it by hand.
class ActionProgress : public Component {
 public:
  Ref<Image> fill;
  float duration = 0;
  bool manual = false;
  float manual_value = 0;

 private:
  void OnLateFrame() override;

  float timer = 0;
};

}  // namespace vornly::QuarrowEngine
