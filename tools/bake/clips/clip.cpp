/*
 * Turns a motion, which is a function of time, into the keyframe tracks of a model. Clip::Sample
 * evaluates the motion at even steps, collects the bones it moves and writes a track for each
 * property that leaves its rest value. AddClipJob wraps this in a job that reads the skeleton,
 * samples each clip and outputs the model.
 */
#include "bake/clips/clip.h"

#include <set>

namespace vornly::bake {
namespace {

using Property = ClipData::Property;

constexpr float kSamplesPerSecond = 45;

Vec4 ValueOf(Property property, const Pose::Offset& offset, Vec3 rest) {
  if (property == Property::Position) return {rest + offset.move, 0};
  // Growth is an exponent: 0 keeps the size, ln 2 doubles it and -ln 2 halves it.
  if (property == Property::Scale) return {glm::exp(offset.growth), 0};
  const Quat turn = Euler(offset.turn);
  return {turn.x, turn.y, turn.z, turn.w};
}

bool Match(Vec4 a, Vec4 b) { return glm::distance(a, b) < 1e-3f; }

}  // namespace

ClipData Clip::Sample(const Skeleton& skeleton) const {
  // A clip of 1 s has 45 steps and so 46 samples, both ends included. At least one step keeps the
  // division below valid.
  const int steps = std::max(CeilToInt(duration * kSamplesPerSecond), 1);
  std::vector<float> times;
  std::vector<Pose> poses;
  // A set of indices lists each bone once, in the skeleton's order.
  std::set<int> moved;
  for (int i = 0; i <= steps; ++i) {
    times.push_back(duration * (static_cast<float>(i) / steps));
    for (const auto& [bone, offset] : poses.emplace_back(motion(times.back())).bones)
      moved.insert(skeleton.IndexOf(bone));
  }

  ClipData clip{name, duration, playback == kLoop, {}, markers};
  for (int bone : moved) {
    const Vec3 rest = skeleton.LocalRest(bone);
    for (Property property : {Property::Position, Property::Rotation, Property::Scale}) {
      ClipData::Track track{skeleton.bones[bone].name, property, times};
      // A pose that does not mention the bone gets an empty offset for it here, so each track has
      // a value for each time.
      for (Pose& pose : poses) track.values.push_back(ValueOf(property, pose.bones[track.node], rest));
      const Vec4 first = track.values.front(), last = track.values.back();
      // A whole turn negates a rotation's numbers.
      if (clip.loops && !Match(first, last) && !(property == Property::Rotation && Match(first, -last))) {
        throw std::runtime_error("the loop " + name + " does not end as it starts, at " + track.node);
      }
      const auto at_rest = [&](Vec4 value) { return Match(value, ValueOf(property, {}, rest)); };
      // A track that never leaves rest is dropped, after the loop check has seen it.
      if (!std::ranges::all_of(track.values, at_rest)) clip.tracks.push_back(std::move(track));
    }
  }
  return clip;
}

void AddClipJob(Jobs& jobs, const std::string& name, const std::string& skeleton_file,
                const std::string& source, std::function<std::vector<Clip>()> clips) {
  // Captures by copy, because the job runs after this call has returned.
  const auto run = [=](Output& output) {
    const Skeleton skeleton = Skeleton::Read(ReadJsonInput(skeleton_file)["skeleton"]);
    ModelData model = skeleton.ToModel();
    for (const Clip& clip : clips()) model.clips.push_back(clip.Sample(skeleton));
    output.AddModel(name, model);
  };
  jobs.push_back(
      {.name = name,
       .inputs = {skeleton_file, source, "tools/bake/clips", "tools/bake/sculpt/skeleton.cpp", kModelWriter},
       .run = run});
}

}  // namespace vornly::bake
