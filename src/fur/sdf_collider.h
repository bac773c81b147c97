#pragma once

#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "fur/mesh_baker.h"
#include "fur/sdf_collider_common.h"

namespace vornly::fur {

/// Makes the mesh beside it something that fur and hair stay out of, by a distance field built each frame, or
/// once when it is static. Fur renderers that list it collide with it. Main thread only.
class SDFCollider : public Component {
 public:
  std::optional<VerletSimulationSettings> verletSimulationSettings =
      VerletSimulationSettings{};  // emptied: the defaults
  bool isStatic = false;           // build the field only once

  /// At each frame's drawing; also for a frame built by hand.
  void updateSDF();
  /// When its mesh comes within a unit of `furBounds`: the nodes and their vertices pushed out of it.
  void collideWith(const Gpu::Buffer& nodes, int nodesCount, const Bounds& furBounds,
                   const Gpu::Buffer& furMeshBuffer, int stride);

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<MeshBaker> baker_;
  std::unique_ptr<SDFColliderCommon> field_;
  bool is_first_ = true;
  ListenerId frame_listener_ = 0;
};

}  // namespace vornly::fur
