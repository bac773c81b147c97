/*
 * Runs the compute programs that fill `baked_` from a mesh's vertices, and finds where a ray meets
 * the result. Given a mesh, the constructors allocate `baked_`, set the bindings that stay the
 * same and bake once; `bakeSkinnedMesh` later refills the same buffer from the current pose. The
 * ray cast reads that buffer, so it sees the pose of the last bake, not of the moment it is
 * called.
 */
#include "fur/mesh_baker.h"

#include "engine/scene/object.h"

namespace vornly::fur {

MeshBaker::MeshBaker(MeshRenderer& renderer, Vec3 comb_direction)
    : renderer_(renderer), mesh_(renderer.mesh()), program_(Gpu::ComputeProgram::Load("fur/mesh_baker")) {
  if (!mesh_) return;
  baked_ = Gpu::Buffer(mesh_->data().vertex_count(), stride_);
  bindings_.Set("combDirection", Normalized(comb_direction));
  // Passing true reads the mesh's own vertices, so a plain mesh gets its records here; later calls
  // with false leave them alone.
  bakeSkinnedMesh(true);
}

// No renderer is kept, so `bakeSkinnedMesh` and `rayCast` return early on a card and its object
// position is zero.
MeshBaker::MeshBaker(const MeshData& card, int columns, int rows)
    : mesh_(Mesh::Create(card)),
      program_(Gpu::ComputeProgram::Load("fur/mesh_baker_full")),
      stride_(FullMeshBufferStride) {
  baked_ = Gpu::Buffer(card.vertex_count(), stride_);
  bindings_.Set("columns", columns).Set("rows", rows);
  Bake(mesh_->vertices(), kIdentity);
}

// A skinned renderer without a root bone counts as plain, so calls with false do not bake it
// again.
bool MeshBaker::isSkinnedMesh() const {
  const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer_.get());
  return skinned && skinned->root_bone();
}

Vec3 MeshBaker::getObjectPosition() const {
  if (!renderer_) return kZero;
  if (isSkinnedMesh()) return static_cast<SkinnedMeshRenderer&>(*renderer_).root_bone()->position();
  return renderer_->object().position();
}

bool MeshBaker::bakeSkinnedMesh(bool isCreateMeshPass) {
  if (!mesh_ || !renderer_) return false;
  auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer_.get());
  if (!isCreateMeshPass && !isSkinnedMesh()) return false;
  // The posed vertices are already in the body's space.
  const Gpu::Buffer source = skinned && !isCreateMeshPass ? skinned->SkinnedVertices() : mesh_->vertices();
  if (!source) return false;
  Bake(source, kIdentity);
  return true;
}

std::optional<MeshProperties> MeshBaker::rayCast(const Ray& worldRay) const {
  constexpr int kHits = 10;
  if (!mesh_ || !renderer_) return std::nullopt;
  const Gpu::AppendBuffer hits(kHits, sizeof(MeshProperties));
  hits.SetCount(0);
  hits.records.Fill(0);
  const Object& source = renderer_->object();
  Gpu::Bindings bindings;
  bindings.Set("transformMatrix", source.local_to_world())
      .Set("rotationMatrix", Compose(kZero, source.rotation()));
  bindings.Set("origin", Vec4(worldRay.origin, 0)).Set("direction", Vec4(worldRay.direction, 0));
  bindings.Set("bakedMesh", baked_).Set("meshIndexBuffer", mesh_->indices()).Set("rayCastHits", hits);
  Gpu::ComputeProgram::Load("fur/mesh_baker_ray_cast")
      .DispatchThreads({&bindings}, mesh_->data().triangle_count());
  const auto found = hits.records.Read<MeshProperties>();
  constexpr int kHitsRead = 6;  // the nearest of these is near enough for a brush
  // The counter may exceed what is read: with 8 hits, the loop compares records 0 to 5.
  const int count = std::min<int>(hits.counter.Read<uint32_t>()[0], kHitsRead);
  std::optional<MeshProperties> nearest;
  for (int i = 0; i < count; ++i) {
    if (!nearest ||
        Distance(found[i].sourceVertex, worldRay.origin) < Distance(nearest->sourceVertex, worldRay.origin)) {
      nearest = found[i];
    }
  }
  return nearest;
}

// One thread for each vertex; the identity that both callers pass keeps the records in the
// source's space.
void MeshBaker::Bake(const Gpu::Buffer& source, const Mat4& transform) {
  const int count = mesh_->data().vertex_count();
  bindings_.Set("sourceMeshData", source).Set("bakedMesh", baked_).Set("verticesCount", count);
  bindings_.Set("transformMatrix", transform).Set("rotationMatrix", transform);
  program_.DispatchThreads({&bindings_}, count);
}

}  // namespace vornly::fur
