/*
 * Maps biome definitions to the keys of their JSON objects and picks one of a group's templates by
 * weight; an absent key leaves its member at the default that the header gives.
 */
#include "craft/core/catalogue/biome_data.h"

#include "craft/core/catalogue/fields.h"
#include "craft/core/chance.h"

namespace vornly::QuarrowEngine {

void BiomeSpawn::Read(Fields& fields) {
  fields("prefab", prefab);
  fields("probability", probability);
}

Template BiomeSpawnData::PickRandomPrefab(Random& random) const {
  const BiomeSpawn* spawn = PickByWeight(spawns, &BiomeSpawn::probability, random);
  // A null pick becomes an empty Template, so a caller has to test the result before using it.
  return spawn ? spawn->prefab : Template();
}

void BiomeSpawnData::Read(Fields& fields) {
  fields("density", density);
  fields("variance", variance);
  fields("random_rotation", random_rotation);
  fields("random_scale", random_scale);
  fields("spawns", spawns);
}

void BiomeData::Read(Fields& fields) {
  fields("probability", probability);
  fields("starting_zone", starting_zone);
  fields("floor_material", floor_material);
  fields("elevation", elevation);
  fields("is_water", is_water);
  fields("spawns", spawns);
}

}  // namespace vornly::QuarrowEngine
