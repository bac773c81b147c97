#pragma once

#include "services/camera_rig/virtual_camera.h"

namespace vornly {

/// Gives the camera of its object the weighted mean of two virtual cameras' shots.
class MixingCamera : public Component {
 public:
  std::array<Ref<VirtualCamera>, 2> cameras;
  /// The view swings over to new weights in this many seconds; 0 cuts.
  float blend_time = 0;

  /// Only their ratio counts.
  void SetWeights(float first, float second);

 private:
  void OnStart() override { Show(0); }
  void OnLateFrame() override;
  void Show(float seconds);

  float balance_ = 0;
  float shown_balance_ = 0;
};

}  // namespace vornly
