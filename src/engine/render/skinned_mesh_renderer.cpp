/*
 * Poses a mesh by its bones, on the device for drawing and on the processor for plain positions.
 * Both ways start from `ComputePose`, which gives one matrix per bone. `VerticesOf` keeps a posed
 * buffer for each mesh beside the pose it was made from, and runs the compute program again only
 * when the two differ.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/scene/object.h"

namespace vornly {
namespace {

constexpr float kLimbReach = 0.4f;  // how far a pose may leave the box at rest, for the box's longest side

}  // namespace

Bounds SkinnedMeshRenderer::bounds() const {
  if (!mesh() || !root_bone()) return MeshRenderer::bounds();
  return mesh()->bounds().Transformed(root_bone()->local_to_world() * bones.front().inverse_bind);
}

Bounds SkinnedMeshRenderer::CullingBounds() const {
  const Bounds box = bounds();
  const Vec3 size = box.size();
  return box.Grown(std::max({size.x, size.y, size.z}) * kLimbReach);
}

std::vector<Mat4> SkinnedMeshRenderer::ComputePose() const {
  const Mat4 to_local = object().world_to_local();
  std::vector<Mat4> pose;
  pose.reserve(bones.size());
  for (const auto& [bone, inverse_bind] : bones) {
    // A missing bone still takes its place in the list, so that the joint numbers of the bones
    // after it stay right.
    pose.push_back(bone ? to_local * bone->local_to_world() * inverse_bind : kIdentity);
  }
  return pose;
}

std::vector<Vec3> SkinnedMeshRenderer::ComputePositions() const {
  if (!mesh()) return {};
  const MeshData& data = mesh()->data();
  const std::vector<Mat4> pose = ComputePose();
  std::vector<Vec3> positions = data.positions;
  for (size_t i = 0; i < data.influences.size() && !pose.empty(); ++i) {
    const auto& [joints, weights] = data.influences[i];
    Mat4 blend{0};
    // A joint number beyond the bones is held to the last one, so a short `bones` list cannot lead
    // out of the pose.
    for (int k = 0; k < 4; ++k) blend += pose[std::min<size_t>(joints[k], pose.size() - 1)] * weights[k];
    positions[i] = TransformPoint(blend, positions[i]);
  }
  return positions;
}

Gpu::Buffer SkinnedMeshRenderer::VerticesOf(const Asset<Mesh>& source) {
  if (bones.empty() || source->data().influences.empty()) return source->vertices();
  const int count = source->data().vertex_count();
  auto skin = std::ranges::find(skins_, source, &Skin::mesh);
  if (skin == skins_.end()) {
    // A count of 1 means that only this entry still holds the mesh. This must come before the
    // insertion, because erasing would make `skin` invalid.
    std::erase_if(skins_, [](const Skin& old) { return old.mesh.use_count() == 1; });
    skin = skins_.insert(skins_.end(), {source, {}, Gpu::Buffer(count, sizeof(Vertex))});
  }
  std::vector<Mat4> pose = ComputePose();
  // A new entry has an empty pose while `bones` is not empty here, so its buffer is filled the
  // first time.
  if (pose == skin->pose) return skin->vertices;

  skin->pose = std::move(pose);
  Gpu::Bindings inputs;
  inputs.Set("rest", source->vertices()).Set("influences", source->influences()).Set("posed", skin->vertices);
  inputs.Set("pose", Gpu::Buffer::Transient(skin->pose));
  inputs.Set("vertex_count", count).Set("bone_count", static_cast<int>(bones.size()));
  Gpu::ComputeProgram::Load("render/skin").DispatchThreads({&inputs}, count);
  return skin->vertices;
}

}  // namespace vornly
