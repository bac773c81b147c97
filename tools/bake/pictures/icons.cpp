/*
 * Turns picture recipes into GPU jobs and poses models for them. A plain icon goes through the
 * general render job, with a callback that loads its model only when the job runs. The pose
 * helpers are used inside such callbacks, on models already loaded.
 */
#include "bake/pictures/icons.h"

#include <fmt/format.h>

namespace vornly::bake {

void AddRenderJob(Jobs& jobs, const std::string& name, const std::string& source,
                  std::vector<std::string> reads, std::function<Bitmap()> render) {
  // The callback outlives this call, so it holds copies of the name and the renderer.
  jobs.push_back({.name = name,
                  .inputs = {source, "tools/bake/pictures/icons.cpp", "src/engine/render/portrait.cpp",
                             "src/engine/render/environment.h", "shaders/render"},
                  .reads = std::move(reads),
                  .needs_gpu = true,
                  .run = [=](Output& output) { output.AddPicture(name, render()); }});
}

void AddIconJob(Jobs& jobs, const std::string& name, const std::string& source, const std::string& model,
                const PortraitOptions& options) {
  AddRenderJob(jobs, name, source, {model}, [=] { return RenderPortrait(ReadBakedModel(model), options); });
}

ModelData Posed(ModelData model, const ClipData& clip, float time) {
  for (const ClipData::Track& track : clip.tracks) {
    const auto node = std::ranges::find(model.nodes, track.node, &ModelData::Node::name);
    // Tracks find nodes by name, so a clip may move parts that this model lacks.
    if (node == model.nodes.end()) continue;
    // Stopping the search one short of the end makes a late time give the last key. With keys at
    // 0, 0.5 and 1, time 0.7 takes the key at 1, without blending. A track needs at least one key.
    const auto sample = std::lower_bound(track.times.begin(), track.times.end() - 1, time);
    const Vec4 value = track.values[sample - track.times.begin()];
    switch (track.property) {
      case ClipData::Property::Position: node->position = value; break;
      // The track stores w last, but the quaternion takes it first.
      case ClipData::Property::Rotation: node->rotation = {value.w, value.x, value.y, value.z}; break;
      case ClipData::Property::Scale: node->scale = value; break;
    }
  }
  return model;
}

// The result refers into `model`, which must outlive it.
const ClipData& ClipNamed(const ModelData& model, std::string_view name) {
  const auto clip = std::ranges::find(model.clips, name, &ClipData::name);
  if (clip == model.clips.end()) throw std::runtime_error(fmt::format("there is no clip named {}", name));
  return *clip;
}

}  // namespace vornly::bake
