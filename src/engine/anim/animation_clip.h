#pragma once

#include <functional>
#include <string_view>

#include "engine/core/curve.h"
#include "engine/resources/cache.h"
#include "engine/resources/clip_data.h"

namespace vornly {

class Object;

/// Motion of the objects below an animator, found by name; the empty name is the animator's own object.
struct AnimationClip : ClipData {
  /// Any other number of an object, such as a panel's alpha.
  struct ValueTrack {
    std::string node;
    std::string property;  // tracks of the same node and property blend with each other
    std::function<void(Object&, float)> apply;
    Curve curve;
  };

  std::vector<ValueTrack> value_tracks;

  /// A clip of a model file: ("Clips/Pet", "Idle"). None, with a logged error, when it is missing.
  static Asset<AnimationClip> Load(std::string_view model, std::string_view clip);

  // For clips written in code. Each eases through (time, value) keys, and stretches `duration` to fit.

  using Keys = std::vector<std::pair<float, Vec3>>;
  AnimationClip& Move(std::string node, const Keys& local_positions);
  AnimationClip& Turn(std::string node, const Keys& local_angles);
  AnimationClip& Scale(std::string node, const Keys& local_scales);
  AnimationClip& Drive(std::string node, std::string property, std::function<void(Object&, float)> apply,
                       const std::vector<Vec2>& keys);
  Asset<AnimationClip> Share() const { return std::make_shared<AnimationClip>(*this); }

 private:
  AnimationClip& AddTrack(std::string node, Property property, const Keys& keys);
};

}  // namespace vornly
