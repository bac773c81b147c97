#pragma once

#include "engine/scene/component.h"

namespace vornly::app {

/// Fades the images below its object in from nothing, each time it is shown. Texts show at once.
class KelmUIFadeOutNIn : public Component {
 public:
  float TimeToFadeIN = 4;

 private:
  void OnEnable() override {
    if (enabledCount++ > 0) OnStart();
  }
  void OnStart() override;
  void Fade(float alpha, float seconds);

  int enabledCount = 0;
};

}  // namespace vornly::app
