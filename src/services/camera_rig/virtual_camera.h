#pragma once

#include "engine/scene/object.h"

namespace vornly {

/// A point of view that trails one object and watches another. It draws nothing: a `MixingCamera` shows it.
class VirtualCamera : public Component {
 public:
  struct Shot {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    float field_of_view = 40;
    Vec3 aim = kZero;  // what it watches, or a point ahead
  };

  /// With no `follow` it stays where it is, and with no `look_at` it keeps its direction.
  Ref<Object> follow, look_at;
  /// Each turns with its target's heading, but does not tilt with it.
  Vec3 follow_offset{}, aim_offset{};
  float field_of_view = 40;
  /// About how many seconds it trails behind its target's place and heading.
  float lag = 0, turn_lag = 0;
  /// It comes closer rather than look through these, and widens its view to make up for it.
  LayerMask obstacles = 0;

  void Track(Object* target) { follow = look_at = target; }
  /// The next shot does not trail.
  void Cut() { trailed_ = nullptr; }
  /// Moves on by one frame.
  Shot Advance(float seconds);

 private:
  float ClearShare(Vec3 aim, Vec3 wanted) const;

  Ref<Object> trailed_;
  Vec3 behind_{};  // from the target to where it is taken to be
  Vec3 target_was_{};
  float heading_ = 0;
  float reach_ = 1;  // the share of its distance that obstacles leave it
};

}  // namespace vornly
