#pragma once

#include "engine/scene/component.h"

namespace vornly {

/// Grows and fades its element in, with an overshoot, each time it is shown. It runs on unscaled time and
/// changes only the drawing, so taps land from the first frame.
class PopIn : public Component {
 public:
  float from_scale = 0.7f;
  float seconds = 0.3f;

 private:
  void OnEnable() override;
  void OnLateFrame() override;
  void Show();

  float progress_ = 1;
};

}  // namespace vornly
