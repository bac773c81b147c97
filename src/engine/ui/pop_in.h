#pragma once

#include "engine/scene/component.h"

namespace vornly {

/// Grows and fades its element in, with an overshoot, each time it is shown. It runs on unscaled time and
/// changes only the drawing, so taps land from the first frame it is seen.
class PopIn : public Component {
 public:
  float from_scale = 0.7f;
  float seconds = 0.3f;
  /// Seconds it stays hidden first, taking no pointer, so that what brought it up can be seen.
  float delay = 0;

 private:
  void OnEnable() override;
  void OnLateFrame() override;
  void Show();
  void Hide(bool hidden);

  float progress_ = 1, waited_ = 0;
};

}  // namespace vornly
