/*
 * Lays a grid around a renderer's bounds, fills it with signed distances by three kernels, and
 * runs a fourth that keeps nodes out of it. `createSDF` must run before `collideWith`, which does
 * nothing until the buffer exists. Both send the same stored grid to their kernels, so a collision
 * looks up the cells that the last build used.
 */
#include "fur/sdf_collider_common.h"

#include "engine/scene/object.h"

namespace vornly::fur {
namespace {

constexpr int kLargeGroup = 1024;

void Run(const char* kernel, Gpu::Bindings& bindings, int threads, Gpu::Keywords more = {}) {
  more.insert(more.begin(), kernel);
  // Rounds up to whole groups: 1024 threads make one group, 1025 make two, and 0 make none.
  Gpu::ComputeProgram::Load("fur/sdf_collider", more)
      .Dispatch({&bindings}, (threads + kLargeGroup - 1) / kLargeGroup);
}

}  // namespace

// The baker and the settings are held by reference and must outlive this; changed settings show at
// the next call.
SDFColliderCommon::SDFColliderCommon(MeshRenderer& renderer, const MeshBaker& baker,
                                     const VerletSimulationSettings& settings)
    : renderer_(renderer), baker_(baker), settings_(settings) {}

void SDFColliderCommon::sendValuesToCompute(Gpu::Bindings& bindings) const {
  bindings.Set("g_Origin", Vec4(grid_.origin, 0)).Set("g_CellSize", grid_.cellSize);
  bindings.Set("g_NumCellsX", grid_.cells.x)
      .Set("g_NumCellsY", grid_.cells.y)
      .Set("g_NumCellsZ", grid_.cells.z);
  bindings.Set("g_SignedDistanceField", sdf_);
}

void SDFColliderCommon::createSDF(Gpu::Bindings* program) {
  if (!renderer_ || !baker_.mesh() || settings_.isUnsupportedSDFPlatform) return;
  const Bounds bounds = renderer_->bounds();
  const int resolution = std::max(settings_.sdfColliderResolution, 1);
  // Cells are cubes sized from the x extent alone; the lower limit keeps the division below valid
  // for a mesh flat in x.
  const float cell = std::max(bounds.size().x / resolution, 1e-4f);
  // With the defaults, a width of 3.75 gives cells of 0.25, trunc(0.9 * 15) = 13 cells of padding
  // a side, and 41 cells along x.
  const float pad = cell * std::trunc(settings_.extraPaddingInCells * resolution);
  grid_.origin = bounds.min - Vec3(pad);
  grid_.cellSize = cell;
  grid_.cells = glm::max(IVec3(glm::trunc((bounds.max + Vec3(pad) - grid_.origin) / cell)), IVec3(1));
  const auto cells =
      static_cast<int>(settings_.gridAllocationMultiplier * grid_.cells.x * grid_.cells.y * grid_.cells.z);
  if (!sdf_) sdf_ = Gpu::Buffer(std::max(cells, 1), sizeof(uint32_t));

  const int triangles = baker_.getIndexBuffer().count() / 3;
  Gpu::Bindings bindings;
  sendValuesToCompute(bindings);
  bindings.Set("numTriangles", triangles).Set("rootMatrix", renderer_->object().local_to_world());
  bindings.Set("g_TrimeshVertexIndices", baker_.getIndexBuffer())
      .Set("collMeshVertexPositions", baker_.bakedMesh());
  // The outer two passes are sized by the buffer's cells, the middle one by the triangles.
  Run("InitializeSignedDistanceField", bindings, sdf_.count());
  Run("ConstructSignedDistanceField", bindings, triangles);
  Run("FinalizeSignedDistanceField", bindings, sdf_.count());
  if (program) {
    sendValuesToCompute(*program);
    program->Set("collisionMargin", settings_.colliderSkinWidth);
  }
}

void SDFColliderCommon::collideWith(const Gpu::Buffer& verletNodes, int nodesCount,
                                    const Gpu::Buffer& furMeshBuffer, int stride) {
  if (!verletNodes || !sdf_) return;
  Gpu::Bindings bindings;
  sendValuesToCompute(bindings);
  bindings.Set("nodesCount", nodesCount)
      .Set("verletNodes", verletNodes)
      .Set("collisionMargin", settings_.colliderSkinWidth);
  bindings.Set("furMeshBufferStride", stride).Set("furMeshBuffer", furMeshBuffer);
  Gpu::Keywords keywords;
  if (settings_.useForwardCollision) keywords.emplace_back("USE_FORWARD_COLLISION");
  Run("CollideWithVerletNodesKernel", bindings, nodesCount, keywords);
}

}  // namespace vornly::fur
