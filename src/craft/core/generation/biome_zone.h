#pragma once

#include "craft/core/generation/scatter.h"

namespace vornly::QuarrowEngine {

class WorldGenerator;

/// One cell of a generated world. Its object stands at the cell's site.
class BiomeZone : public Component {
 public:
  const BiomeData* data = nullptr;
  int seed = 0;
  std::vector<Vec3> points;  // the corners, in the world
  Ref<Object> floor;

  void GenerateTerrain(const WorldGenerator& generator);
  void GenerateBiomeObjects(int iterations);

  bool IsInsideZone(Vec3 pos) const;
  Vec3 FindZoneCenter() const;

 private:
  /// A child with a solid collider, from `top` above the biome's elevation down to the height `bottom`.
  Object& AddSlab(Object& parent, std::string name, float top, float bottom) const;
};

}  // namespace vornly::QuarrowEngine
