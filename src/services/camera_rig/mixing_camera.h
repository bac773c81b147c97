#pragma once

#include "engine/render/see_through.h"
#include "services/camera_rig/virtual_camera.h"

namespace vornly {

/// Gives the camera of its object the weighted mean of two virtual cameras' shots.
class MixingCamera : public Component {
 public:
  std::array<Ref<VirtualCamera>, 2> cameras;
  /// The view swings over to new weights in this many seconds; 0 cuts.
  float blend_time = 0;
  /// Colliders of these layers that stand between the eye and what it watches fade, with their object's
  /// `SeeThrough`, rather than hide it.
  LayerMask see_through = 0;

  /// Only their ratio counts.
  void SetWeights(float first, float second);

 private:
  void OnStart() override { Show(0); }
  void OnLateFrame() override;
  void Show(float seconds);
  void LookThrough(Vec3 aim);

  std::vector<Ref<SeeThrough>> in_the_way_;
  float balance_ = 0;
  float shown_balance_ = 0;
};

}  // namespace vornly
