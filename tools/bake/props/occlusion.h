#pragma once

#include "engine/resources/mesh_data.h"

namespace vornly::bake {

/// Measures how much of the sky a mesh hides from points on it. The mesh must outlive it.
class Occlusion {
 public:
  Occlusion(const MeshData& mesh, bool on_ground);

  /// From 0 in the open to 1 when shut in. Near things count for more.
  float At(Vec3 position, Vec3 normal) const;

 private:
  const MeshData& mesh_;
  bool on_ground_;
  float reach_;
};

}  // namespace vornly::bake
