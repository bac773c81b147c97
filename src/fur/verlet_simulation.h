#pragma once

#include "engine/gpu/program.h"
#include "fur/records.h"
#include "fur/settings.h"

namespace vornly::fur {

/// Moves the strands on the device: a node for each card row, two fur-mesh vertices each. Main thread only.
class VerletSimulation {
 public:
  static constexpr int kInitialFrames = 10;  // preparations that place the nodes afresh

  explicit VerletSimulation(int furMeshVertices);

  void setFurMeshBuffer(const Gpu::Buffer& furMeshBuffer, int stride);
  /// Before a layer's build: binds the nodes there, or switches movement off for it.
  void setupVerlet(Gpu::Bindings& furProgram, Gpu::Keywords& furKeywords,
                   const VerletSimulationSettings* settings);
  /// Once a frame, before the layers.
  void setupWind(WindProperties& wind, float time);
  void setColliders(const std::vector<ColliderStruct>& colliders, float skinWidth);
  /// After a layer's build.
  void update(int strandsCount, int strandNodesCount, int layerNodeStartIndex,
              const VerletSimulationSettings* settings, float deltaTime);

  /// The program's own values, for the body's field to hand its grid to.
  Gpu::Bindings& bindings() { return bindings_; }
  /// Whether the body's field was built this frame, for the strands to stay out of it.
  void setSourceField(bool built) { source_field_ = built; }
  /// The next preparations place the nodes afresh, at rest.
  void restart() { frames_count_ = 0; }
  const Gpu::Buffer& nodes() const { return nodes_; }
  int nodesCount() const { return nodes_count_; }

 private:
  int nodes_count_;
  int frames_count_ = 0, colliders_count_ = 0;
  bool initialising_ = false, source_field_ = false;
  Gpu::Buffer nodes_, rest_positions_, colliders_;
  Gpu::Bindings bindings_;
};

}  // namespace vornly::fur
