#pragma once

#include "craft/core/generation/scatter.h"
#include "craft/core/layers.h"
#include "engine/physics/collider.h"

namespace vornly::QuarrowEngine {

/// Scatters one biome over the floor inside a collider, as children of its own object. Add it to the scene
/// before the `NavSurface`, so that paths go around what it makes.
class BiomeGenerator : public Component {
 public:
  const BiomeData* data = nullptr;
  WorldGeneratorMode mode = WorldGeneratorMode::Editor;
  Ref<Collider> zone;  // switched off when the scene starts; not on a child
  int seed = 0;        // added to the world's
  int iterations = 1000;
  LayerMask floor_layer = MaskOf(kFloorLayer);

  void GenerateRandomWorld(int world_seed);

 private:
  void OnStart() override;
};

}  // namespace vornly::QuarrowEngine
