#pragma once

#include "engine/gpu/program.h"
#include "engine/render/mesh_renderer.h"
#include "fur/mesh_baker.h"
#include "fur/settings.h"

namespace vornly::fur {

/// The grid a field was last built on.
struct SdfGrid {
  Vec3 origin{};
  float cellSize = 0;
  IVec3 cells{};
};

/// A signed distance field of a baked mesh, built on the device each time it is asked, in a buffer made at
/// the first build and kept that size: cells past it are dropped. Main thread only.
class SDFColliderCommon {
 public:
  SDFColliderCommon(MeshRenderer& renderer, const MeshBaker& baker, const VerletSimulationSettings& settings);

  /// Builds the field around the renderer's bounds, and hands its grid to `program` when given.
  void createSDF(Gpu::Bindings* program = nullptr);
  /// Pushes the nodes, and their two fur-mesh vertices each, out of the field by the skin width.
  void collideWith(const Gpu::Buffer& verletNodes, int nodesCount, const Gpu::Buffer& furMeshBuffer,
                   int stride);

  const Gpu::Buffer& sdf() const { return sdf_; }
  const SdfGrid& grid() const { return grid_; }

 private:
  void sendValuesToCompute(Gpu::Bindings& bindings) const;

  Ref<MeshRenderer> renderer_;
  const MeshBaker& baker_;
  const VerletSimulationSettings& settings_;
  Gpu::Buffer sdf_;
  SdfGrid grid_;
};

}  // namespace vornly::fur
