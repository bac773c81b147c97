/*
 * Finds clips in model files and builds clips from keys given in code. `Load` goes through one
 * cache, keyed by model and clip name. The builder methods return the clip itself, so calls can be
 * chained. Motion keys go through `AddTrack`, which turns them into dense samples, while `Drive`
 * keeps its curve whole. A key list must not be empty, and its last key must be the latest, since
 * that time counts as the end.
 */
#include "engine/anim/animation_clip.h"

#include <array>

#include "engine/core/log.h"
#include "engine/resources/gltf.h"

namespace vornly {
namespace {

constexpr float kSamplesPerSecond = 60;

}  // namespace

Asset<AnimationClip> AnimationClip::Load(std::string_view model, std::string_view clip) {
  static Cache<AnimationClip> cache;
  return cache.Get(fmt::format("{}:{}", model, clip), [&]() -> Asset<AnimationClip> {
    const Asset<ModelData> file = LoadModelData(model);
    if (!file) return nullptr;
    const auto found = std::ranges::find(file->clips, clip, &ClipData::name);
    if (found != file->clips.end()) return AnimationClip{*found}.Share();
    Log::Error("{} has no clip named {}", model, clip);
    return nullptr;
  });
}

AnimationClip& AnimationClip::Move(std::string node, const Keys& local_positions) {
  return AddTrack(std::move(node), Property::Position, local_positions);
}

AnimationClip& AnimationClip::Turn(std::string node, const Keys& local_angles) {
  return AddTrack(std::move(node), Property::Rotation, local_angles);
}

AnimationClip& AnimationClip::Scale(std::string node, const Keys& local_scales) {
  return AddTrack(std::move(node), Property::Scale, local_scales);
}

AnimationClip& AnimationClip::Drive(std::string node, std::string property,
                                    std::function<void(Object&, float)> apply,
                                    const std::vector<Vec2>& keys) {
  duration = std::max(duration, keys.back().x);
  value_tracks.push_back({std::move(node), std::move(property), std::move(apply), Curve::Through(keys)});
  return *this;
}

AnimationClip& AnimationClip::AddTrack(std::string node, Property property, const Keys& keys) {
  std::array<Curve, 3> axes;
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<Vec2> points;
    for (const auto& [time, value] : keys) points.emplace_back(time, value[axis]);
    axes[axis] = Curve::Through(points);
  }

  const float end = keys.back().first;
  duration = std::max(duration, end);
  Track& track = tracks.emplace_back(Track{std::move(node), property});
  // An end at 0.11 s gives ceil(6.6) = 7, so samples 0 to 7. The last would fall near 0.117 s and
  // is held to 0.11, so the track stops exactly on its final key.
  for (int i = 0, last = CeilToInt(end * kSamplesPerSecond); i <= last; ++i) {
    const float time = std::min(i / kSamplesPerSecond, end);
    const Vec3 value{axes[0].Evaluate(time), axes[1].Evaluate(time), axes[2].Evaluate(time)};
    // The angles are eased before they become a quaternion, so a full turn still goes round. Its
    // first and last keys are the same rotation, and blending just those two would not move.
    const Quat turn = Euler(value);
    track.times.push_back(time);
    track.values.push_back(property == Property::Rotation ? Vec4{turn.x, turn.y, turn.z, turn.w}
                                                          : Vec4{value, 0});
  }
  return *this;
}

}  // namespace vornly
