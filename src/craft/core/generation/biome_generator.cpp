/*
 * Scatters a biome over the ground found below a collider's box. At start, in runtime mode, it
 * gets a world seed, destroys the object's children, scatters new ones, and gives out ids from the
 * same combined seed before it stores the world's seed in the player data.
 */
#include "craft/core/generation/biome_generator.h"

#include "craft/core/physics_tool.h"
#include "craft/core/save/player_data.h"

namespace vornly::QuarrowEngine {

void BiomeGenerator::OnStart() {
  if (zone) zone->SetEnabled(false);
  if (mode == WorldGeneratorMode::Runtime)
    GenerateOrLoadWorld([this](int world_seed) { GenerateRandomWorld(world_seed); });
}

void BiomeGenerator::GenerateRandomWorld(int world_seed) {
  if (!data || !zone) return Log::Error("{} needs a biome and a zone to scatter it in", object().name);
  // Walks a copy of the list, which stays whole while the children are destroyed.
  for (Object* child : std::vector(object().children())) child->DestroyNow();

  const Bounds box = zone->bounds();
  const auto draw = [&](Random& random) {
    const Vec3 above{random.Range(box.min.x, box.max.x), box.center().y, random.Range(box.min.z, box.max.z)};
    const auto place = PhysicsTool::FindGroundPosition(above, box.extents().y, floor_layer);
    // A point inside the collider is its own closest point, so this drops places in the box that
    // the collider does not fill.
    return place && zone->ClosestPoint(*place) == *place ? place : std::nullopt;
  };
  const int zone_seed = AddSeeds(seed, world_seed);
  ScatterBiome(*data, {box.size().x * box.size().z, draw, [](Vec3, float) { return false; }}, zone_seed,
               iterations, object());
  GenerateBiomeUID(object(), zone_seed);
  PlayerData::Get().world_seed = world_seed;
}

}  // namespace vornly::QuarrowEngine
