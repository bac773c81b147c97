#pragma once

#include <vector>

#include "engine/anim/animator_graph.h"
#include "engine/core/ref.h"

namespace vornly {

/// A graph's tracks, matched with the objects that they move. A pose is one value for each thing moved.
class Rig {
 public:
  using Pose = std::vector<Vec4>;

  /// The objects' present poses become the rest pose. Tracks without an object are skipped.
  Rig(const AnimatorGraph& graph, Object& root);

  /// What the state's clip leaves alone goes to rest; a value track's number is then not touched.
  void Sample(int state, float time, Pose& pose) const;
  void Blend(const Pose& from, float t, Pose& to) const;
  void Apply(const Pose& pose) const;
  void Rest() const { Apply(rest_); }

 private:
  struct Channel {
    Ref<Object> object;
    ClipData::Property property{};
    const AnimationClip::ValueTrack* value_track =
        nullptr;  // then x is the number, and y is 1 when it is set
  };

  struct Binding {
    const AnimationClip* clip = nullptr;
    std::vector<int> track_channels, value_channels;  // -1 without an object
  };

  int ChannelFor(Object& root, const std::string& node, Channel wanted);

  std::vector<Channel> channels_;
  Pose rest_;
  std::vector<Binding> states_;
};

}  // namespace vornly
