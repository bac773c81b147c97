/*
 * Turns mesh data into device buffers, each made at its first request and then kept. `Create`
 * settles normals and bounds before the data is stored; nothing changes the data afterwards, so
 * the buffers never need renewing. The getters are const yet fill mutable members, so a first call
 * is not a mere read.
 */
#include "engine/render/mesh.h"

#include <meshoptimizer.h>

namespace vornly {
namespace {

constexpr size_t kThinnedAbove = 1000;   // triangles
constexpr float kThinningError = 0.01f;  // of the mesh's size

std::vector<uint32_t> ThinnedIndices(const MeshData& data) {
  // Seams split vertices that stand in one place; joined, they let the thinning work across them.
  std::vector<uint32_t> joined(data.indices.size());
  meshopt_generateShadowIndexBuffer(joined.data(), data.indices.data(), data.indices.size(),
                                    data.positions.data(), data.positions.size(), sizeof(Vec3), sizeof(Vec3));
  std::vector<uint32_t> thinned(joined.size());
  // The goal is a third of the indices: 9000 become about 3000, or 1000 triangles. The error limit
  // may stop it sooner and leave more. The call returns how many indices it wrote, and the list is
  // cut to that.
  thinned.resize(meshopt_simplify(thinned.data(), joined.data(), joined.size(), &data.positions[0].x,
                                  data.positions.size(), sizeof(Vec3), joined.size() / 3, kThinningError, 0,
                                  nullptr));
  // A mesh thinned away to nothing would cast no shadow, so it keeps all its triangles.
  return thinned.empty() ? data.indices : thinned;
}

}  // namespace

const Gpu::VertexLayout& Vertex::Layout() {
  using enum Gpu::VertexLayout::Type;
  static const Gpu::VertexLayout layout({{"position", Vec3, offsetof(Vertex, position)},
                                         {"normal", Vec3, offsetof(Vertex, normal)},
                                         {"uv", Vec2, offsetof(Vertex, uv)},
                                         {"color", Unorm8x4, offsetof(Vertex, color)}});
  return layout;
}

Asset<Mesh> Mesh::Create(MeshData data) {
  // `vertices` reads a normal for each position without checking, so they must exist by now.
  if (data.normals.empty()) data.ComputeNormals();
  const auto mesh = std::make_shared<Mesh>();
  // A mesh without triangles keeps the default bounds.
  if (!data.indices.empty()) mesh->bounds_ = data.ComputeBounds();
  mesh->data_ = std::move(data);
  return mesh;
}

const Gpu::Buffer& Mesh::vertices() const {
  if (vertices_) return vertices_;
  std::vector<Vertex> list(data_.positions.size());
  for (size_t i = 0; i < list.size(); ++i) {
    list[i].position = data_.positions[i];
    list[i].normal = data_.normals[i];
    // Texture coordinates and colours may be missing, and then the defaults of `Vertex` stand; if
    // present, there must be one for each position.
    if (!data_.uvs.empty()) list[i].uv = data_.uvs[i];
    if (!data_.colors.empty()) list[i].color = Bitmap::Pixel::From(data_.colors[i]);
  }
  return vertices_ = Gpu::Buffer::From(list);
}

const Gpu::Buffer& Mesh::indices() const {
  if (!indices_) indices_ = Gpu::Buffer::From(data_.indices);
  return indices_;
}

const Gpu::Buffer& Mesh::shadow_indices() const {
  // Below 3 * 1000 = 3000 indices the ordinary buffer serves for shadows too, so small meshes need
  // no second one.
  if (data_.indices.size() < 3 * kThinnedAbove) return indices();
  if (!shadow_indices_) shadow_indices_ = Gpu::Buffer::From(ThinnedIndices(data_));
  return shadow_indices_;
}

const Gpu::Buffer& Mesh::influences() const {
  if (!influences_) influences_ = Gpu::Buffer::From(data_.influences);
  return influences_;
}

}  // namespace vornly
