/*
 * Matches the tracks of a graph with objects and moves those objects. The constructor gives each
 * distinct thing moved one channel, shared by the states, so poses from different states line up
 * index by index. `Sample` fills a pose, `Blend` mixes two of them, and `Apply` writes one to the
 * objects. The graph must outlive the rig, which keeps plain pointers to its clips and value
 * tracks.
 */
#include "engine/anim/rig.h"

#include "engine/scene/object.h"

namespace vornly {
namespace {

using Property = ClipData::Property;

Vec4 Mix(Property property, Vec4 from, Vec4 to, float t) {
  if (property != Property::Rotation) return glm::mix(from, to, t);
  // A quaternion and its negative are the same rotation, so the sign is flipped where needed to
  // turn the shorter way. Mixing shortens the result, hence the normalizing.
  return Normalized(glm::mix(from, to * Sign(glm::dot(from, to)), t));
}

Vec4 SampleTrack(const ClipData::Track& track, float time) {
  // Times must be sorted. With times 0, 0.5 and 1, time 0.5 gives `next` = 2 and so starts from
  // the middle value. The later key is strictly after `time`, so the interval is never zero.
  const size_t next = std::ranges::upper_bound(track.times, time) - track.times.begin();
  if (next == 0) return track.values.front();
  if (next == track.times.size()) return track.values.back();
  return Mix(track.property, track.values[next - 1], track.values[next],
             InverseLerp(track.times[next - 1], track.times[next], time));
}

Vec4 Read(const Object& object, Property property) {
  if (property == Property::Position) return {object.local_position(), 0};
  if (property == Property::Scale) return {object.local_scale(), 0};
  const Quat turn = object.local_rotation();
  return {turn.x, turn.y, turn.z, turn.w};
}

}  // namespace

Rig::Rig(const AnimatorGraph& graph, Object& root) {
  for (const AnimatorGraph::State& state : graph.states) {
    // Added even without a clip, because `Sample` looks bindings up by the state's index.
    Binding& binding = states_.emplace_back(Binding{state.clip.get()});
    if (!state.clip) continue;
    for (const auto& track : state.clip->tracks) {
      // Skipped tracks still take a place, to keep these indices in step with the clip's tracks.
      // An empty track has no value to sample.
      binding.track_channels.push_back(
          track.times.empty() ? -1 : ChannelFor(root, track.node, {{}, track.property}));
    }
    for (const auto& track : state.clip->value_tracks) {
      binding.value_channels.push_back(ChannelFor(root, track.node, {.value_track = &track}));
    }
  }
}

int Rig::ChannelFor(Object& root, const std::string& node, Channel wanted) {
  Object* object = node.empty() ? &root : root.FindDescendant(node);
  if (!object) return -1;
  // Value tracks match by property name, and the first one found supplies `apply` for the others,
  // so tracks that share a node and name must set the same thing.
  const auto found = std::ranges::find_if(channels_, [&](const Channel& channel) {
    if (channel.object != object || !channel.value_track != !wanted.value_track) return false;
    return wanted.value_track ? channel.value_track->property == wanted.value_track->property
                              : channel.property == wanted.property;
  });
  if (found != channels_.end()) return static_cast<int>(found - channels_.begin());
  wanted.object = object;
  channels_.push_back(wanted);
  // A value track has no way to read its number, so its rest value stays marked as unset.
  rest_.push_back(wanted.value_track ? Vec4{} : Read(*object, wanted.property));
  return static_cast<int>(channels_.size()) - 1;
}

void Rig::Sample(int state, float time, Pose& pose) const {
  pose = rest_;
  const auto& [clip, track_channels, value_channels] = states_[state];
  for (size_t i = 0; i < track_channels.size(); ++i) {
    if (track_channels[i] >= 0) pose[track_channels[i]] = SampleTrack(clip->tracks[i], time);
  }
  for (size_t i = 0; i < value_channels.size(); ++i) {
    if (value_channels[i] >= 0)
      pose[value_channels[i]] = {clip->value_tracks[i].curve.Evaluate(time), 1, 0, 0};
  }
}

void Rig::Blend(const Pose& from, float t, Pose& to) const {
  for (size_t i = 0; i < channels_.size(); ++i) {
    // Mixing with an unset number would pull the result towards 0. The target is kept instead: its
    // number applies at once, or stays unset.
    const bool lacks_an_end = channels_[i].value_track && (from[i].y == 0 || to[i].y == 0);
    if (!lacks_an_end) to[i] = Mix(channels_[i].property, from[i], to[i], t);
  }
}

void Rig::Apply(const Pose& pose) const {
  for (size_t i = 0; i < channels_.size(); ++i) {
    Object* object = channels_[i].object;
    const Vec4 value = pose[i];
    // Channels are made only with an object, so one without has lost it since.
    if (!object) continue;
    if (channels_[i].value_track) {
      if (value.y != 0) channels_[i].value_track->apply(*object, value.x);
      continue;
    }
    switch (channels_[i].property) {
      case Property::Position: object->SetLocalPosition(value); break;
      // The quaternion is stored with w last, but its constructor takes w first.
      case Property::Rotation: object->SetLocalRotation({value.w, value.x, value.y, value.z}); break;
      case Property::Scale: object->SetLocalScale(Vec3{value}); break;
    }
  }
}

}  // namespace vornly
