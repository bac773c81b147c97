/*
 * Binds and dispatches the kernel that moves the strand nodes, one layer at a time. A frame sets
 * the wind and colliders once; then each layer calls `setupVerlet`, has its fur mesh built, and
 * calls `update`. The layers share the node buffers, the bindings and the collider count, and
 * `update` reads the initialising state that the latest `setupVerlet` left, so the calls of two
 * layers must not be interleaved.
 */
#include "fur/verlet_simulation.h"

#include "fur/fur_container.h"

namespace vornly::fur {

VerletSimulation::VerletSimulation(int furMeshVertices) : nodes_count_(furMeshVertices / 2) {}

void VerletSimulation::setFurMeshBuffer(const Gpu::Buffer& furMeshBuffer, int stride) {
  bindings_.Set("furMeshBuffer", furMeshBuffer).Set("furMeshBufferStride", stride);
}

void VerletSimulation::setupVerlet(Gpu::Bindings& furProgram, Gpu::Keywords& furKeywords,
                                   const VerletSimulationSettings* settings) {
  initialising_ = false;
  if (!settings || !settings->enableMovement) return;
  // Made only once movement is first wanted, so a coat that never moves holds no node buffers, and
  // `update` returns early for it.
  if (!nodes_) {
    nodes_ = Gpu::Buffer(std::max(nodes_count_, 1), kNodeSize);
    rest_positions_ = Gpu::Buffer(std::max(nodes_count_, 1), kRestPositionSize);
  }
  furProgram.Set("verletNodes", nodes_).Set("_RestPositions", rest_positions_);
  furKeywords.emplace_back("VERLET_ENABLED");
  // Counts calls, not seconds: the first ten see 0 to 9 and initialise, the eleventh sees 10 and
  // simulates.
  initialising_ = frames_count_ < kInitialFrames;
  if (initialising_) furKeywords.emplace_back("INIT_VERLET");
  ++frames_count_;
}

void VerletSimulation::setupWind(WindProperties& wind, float time) {
  bindings_.Set("WindGust", wind.gustFrequency).Set("time", time).Set("WindStrength", wind.windStrength);
  bindings_.Set("WindDirection", Vec4(wind.Direction(), 0));
  if (const Asset<Texture>& texture = wind.getWindTexture()) {
    bindings_.Set("WindDistortionMap", texture->image(), {.wrap = Gpu::Sampler::Wrap::Repeat});
  }
}

void VerletSimulation::setColliders(const std::vector<ColliderStruct>& colliders, float skinWidth) {
  // The buffer has at least one record so that there is something to bind for an empty list;
  // `CollidersCount` still says 0.
  if (static_cast<int>(colliders.size()) != colliders_.count() || !colliders_) {
    colliders_ = Gpu::Buffer(std::max<size_t>(colliders.size(), 1), sizeof(ColliderStruct));
  }
  if (!colliders.empty()) colliders_.Write(colliders);
  colliders_count_ = static_cast<int>(colliders.size());
  bindings_.Set("ColliderBuffer", colliders_).Set("CollidersCount", static_cast<int>(colliders.size()));
  bindings_.Set("collisionMargin", skinWidth);
}

void VerletSimulation::update(int strandsCount, int strandNodesCount, int layerNodeStartIndex,
                              const VerletSimulationSettings* settings, float deltaTime) {
  if (!settings || !settings->enableMovement || !nodes_ || strandsCount <= 0) return;
  // Makes sure `ColliderBuffer` is bound even when no colliders were ever set.
  if (!colliders_) setColliders({}, settings->colliderSkinWidth);
  // At least 1, since the step size divides by it: 18 iterations give steps of about 0.056.
  const int iterations = std::clamp(settings->constraintIterations, 1, 64);
  bindings_.Set("verletNodes", nodes_).Set("_RestPositions", rest_positions_);
  bindings_.Set("verletNodesCount", nodes_count_).Set("layerVertexStartIndex", layerNodeStartIndex);
  bindings_.Set("strandPointsCount", strandNodesCount).Set("strandsCount", strandsCount);
  bindings_.Set("nearestPow", nextPowerOf2(strandNodesCount));
  bindings_.Set("shapeConstraintRoot", settings->stiffnessRoot)
      .Set("shapeConstraintTip", settings->stiffnessTip);
  bindings_.Set("numberOfFixedNodesInStrand", settings->isFirstNodeFixed ? 1 : 0);
  bindings_.Set("_Gravity", Vec4(settings->gravity, 0)).Set("deltaTime", deltaTime);
  bindings_.Set("_Decay", 1 - settings->drag).Set("stepSize", 1.f / iterations);
  bindings_.Set("solverIterations", iterations);
  Gpu::Keywords keywords;
  if (initialising_) keywords.emplace_back("INIT_VERLET");
  if (colliders_count_ > 0) keywords.emplace_back("HAS_COLLIDERS");
  // Needs both the body's field built this frame and the layer's own settings to allow it.
  if (source_field_ && settings->isVerletColliderEnabled()) keywords.emplace_back("COLLIDE_WITH_SOURCE_MESH");
  // A thread a strand: on the software driver that beats a thread a node by four.
  Gpu::ComputeProgram::Load("fur/verlet_simulation", keywords).DispatchThreads({&bindings_}, strandsCount);
}

}  // namespace vornly::fur
