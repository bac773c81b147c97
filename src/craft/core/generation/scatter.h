#pragma once

#include <functional>

#include "craft/core/catalogue/biome_data.h"

namespace vornly::QuarrowEngine {

enum class WorldGeneratorMode { Editor = 0, Runtime = 10 };
enum class WorldGenObjectType { Default = 0, AvoidEdge = 10, NearEdge = 12 };

/// On a template: how much room its objects need when they are scattered.
class WorldGenObject : public Component {
 public:
  float size = 1;        // from anything else
  float size_group = 1;  // from its own group
  WorldGenObjectType type = WorldGenObjectType::Default;
  float edge_dist = 0;
};

/// Where a biome is scattered.
struct ScatterArea {
  float area = 0;
  /// Draws a place; none when it falls outside.
  std::function<std::optional<Vec3>(Random&)> draw;
  std::function<bool(Vec3 place, float distance)> is_near_edge;
};

/// Makes a child of `parent` for each of the biome's groups, with its objects below it. One seed always gives
/// the same objects.
void ScatterBiome(const BiomeData& biome, const ScatterArea& area, int seed, int iterations, Object& parent);
/// Gives all that lies below `parent` the ids that follow from the seed.
void GenerateBiomeUID(const Object& parent, int seed);

/// Seeds may be anywhere in the range, so their sums wrap.
inline int AddSeeds(int a, int b) {
  return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
/// Never 0, which stands for no world.
int DrawWorldSeed();
/// Calls `generate` with the saved game's seed, or else a new one, while the game is paused and the screen
/// black.
void GenerateOrLoadWorld(const std::function<void(int)>& generate);

}  // namespace vornly::QuarrowEngine
