#pragma once

#include "craft/core/generation/biome_zone.h"
#include "engine/core/event.h"

namespace vornly::QuarrowEngine {

class SAction;
struct GroupData;

/// Makes a square world of biomes from a seed, with walls around it and a navigation mesh. Only the seed is
/// saved: the same objects come back with the same ids, and the saved game says what became of them.
class WorldGenerator : public Component {
 public:
  WorldGeneratorMode mode = WorldGeneratorMode::Editor;  // only `Runtime` generates when the scene starts
  int seed = 0;
  float map_size = 200;  // half the side
  float nb_zones = 100;
  std::vector<const BiomeData*> biomes;
  int iterations = 1000;  // attempts for each group of a zone
  Asset<Material> walls_mat;
  const SAction* water_action = nullptr;
  const GroupData* water_group = nullptr;
  Event<> afterWorldGen;

  Ref<Object> world;
  std::vector<Ref<BiomeZone>> zones;
  std::vector<Ref<Object>> walls;

  static WorldGenerator* Get();

  void GenerateRandomWorld(int world_seed = DrawWorldSeed());
  void ClearWorld();

 private:
  void OnCreate() override;
  void OnStart() override;

  void GenerateZones();
  void ChooseStartingZone(Random& random);
  void GenerateWalls();
  void GenerateNavmesh();

  Vec3 start_ = kZero;  // where the scene has the first player, before the saved game moves it
};

}  // namespace vornly::QuarrowEngine
