#pragma once

#include "craft/core/catalogue/catalogue.h"
#include "engine/core/random.h"
#include "engine/resources/cache.h"
#include "engine/scene/template.h"

namespace vornly {
struct Material;
}

namespace vornly::QuarrowEngine {

struct BiomeSpawn {
  Template prefab;
  float probability = 1;

  void Read(Fields& fields);
};

/// One group of things that are scattered together. A zone aims for area x density / (10 x variance) of them,
/// at least (150 - variance) / density apart.
struct BiomeSpawnData : Catalogued<BiomeSpawnData> {
  static constexpr bool kMayStandInPlace = true;

  float density = 50;
  float variance = 50;
  bool random_rotation = false;
  float random_scale = 0;
  std::vector<BiomeSpawn> spawns;

  Template PickRandomPrefab(Random& random) const;

  void Read(Fields& fields) override;
};

struct BiomeData : Catalogued<BiomeData> {
  float probability = 0;
  bool starting_zone = false;
  Asset<Material> floor_material;
  float elevation = 0;
  bool is_water = false;
  std::vector<const BiomeSpawnData*> spawns;

  void Read(Fields& fields) override;
};

}  // namespace vornly::QuarrowEngine
