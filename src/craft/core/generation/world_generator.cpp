/*
 * Builds a world from one seed. A Voronoi diagram supplies the cells, and each cell with ground
 * becomes a zone with a biome and a seed of its own; then come the terrain, the walls, the
 * scattered objects with their ids, and the navigation mesh. The zones are drawn from a single
 * random stream, so another number or order of draws there gives old seeds a different world. The
 * results stay in `world`, `zones` and `walls` until the next run clears them.
 */
#include "craft/core/generation/world_generator.h"

#include "craft/core/chance.h"
#include "craft/core/generation/polygon.h"
#include "craft/core/generation/voronoi.h"
#include "craft/core/layers.h"
#include "craft/core/save/player_data.h"
#include "craft/player/player_character.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"

namespace vornly::QuarrowEngine {
namespace {

// Both the thickness and the height of the walls.
constexpr float kWallSize = 20;

Ref<WorldGenerator> instance;

}  // namespace

WorldGenerator* WorldGenerator::Get() { return instance; }

void WorldGenerator::OnCreate() {
  instance = this;
  const auto players = FindAllInScene<PlayerCharacter>();
  if (players.empty()) return;
  // The player with the lowest id decides where the start is.
  start_ = std::ranges::min(players, {}, [](PlayerCharacter* player) { return player->player_id; })
               ->object()
               .position();
}

void WorldGenerator::OnStart() {
  if (mode == WorldGeneratorMode::Runtime)
    GenerateOrLoadWorld([this](int world_seed) { GenerateRandomWorld(world_seed); });
}

void WorldGenerator::GenerateRandomWorld(int world_seed) {
  if (biomes.empty()) return Log::Error("{} has no biomes to generate a world from", object().name);
  seed = world_seed;
  ClearWorld();
  GenerateZones();
  for (BiomeZone* zone : zones) zone->GenerateTerrain(*this);
  GenerateWalls();
  for (BiomeZone* zone : zones) {
    zone->GenerateBiomeObjects(iterations);
    GenerateBiomeUID(zone->object(), zone->seed);
  }
  // Comes after terrain, walls and objects, so that the mesh is built from the finished world.
  GenerateNavmesh();
  PlayerData::Get().world_seed = seed;
  // Raised last, when listeners can already find the world in place and its seed stored.
  afterWorldGen();
}

void WorldGenerator::ClearWorld() {
  // Zones, walls and a navigation surface made here are children of the world and go with it. It
  // goes at once, so `GenerateNavmesh` does not come upon the old surface.
  if (world) world->DestroyNow();
  zones.clear();
  walls.clear();
}

void WorldGenerator::GenerateZones() {
  // A generator of its own: a world of one seed stays that world whatever else has drawn before it.
  Random random(seed);
  world = Object::Create("World");
  for (VoronoiCell& cell : Voronoi::Generate(map_size, nb_zones, random)) {
    // Fewer than three corners enclose no ground, as with a site whose cell lies off the map.
    if (cell.borderCoordinates.size() < 3) continue;
    BiomeZone& zone = world->AddChild("zone", cell.sitePos).Add<BiomeZone>();
    // With probabilities 1 and 3, a draw of 2.5 passes the first, leaving 1.5, and picks the
    // second.
    const auto* drawn = PickByWeight(biomes, &BiomeData::probability, random);
    // Nothing is picked when the draw equals the total, as when all probabilities are 0; the last
    // biome then steps in.
    zone.data = drawn ? *drawn : biomes.back();
    zone.seed = random.Range(INT32_MIN, INT32_MAX);
    zone.points = std::move(cell.borderCoordinates);
    zones.emplace_back(zone);
  }
  ChooseStartingZone(random);
}

void WorldGenerator::ChooseStartingZone(Random& random) {
  std::vector<const BiomeData*> starting = biomes;
  std::erase_if(starting, [](const BiomeData* biome) { return !biome->starting_zone; });
  if (starting.empty() || zones.empty()) return;
  const BiomeData* biome = random.Pick(starting);
  // A cell holds the ground nearest to its site, so the nearest site is that of the zone the
  // player starts in. Its biome has to be settled before `GenerateTerrain` reads it.
  BiomeZone& zone = *std::ranges::min(
      zones, {}, [&](BiomeZone* other) { return Distance(other->object().position(), start_); });
  if (!zone.data->starting_zone) zone.data = biome;
}

void WorldGenerator::GenerateWalls() {
  constexpr Vec3 kSquare[] = {{-0.5f, 0, 0.5f}, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}};
  const Asset<Mesh> cube = Mesh::Create(WorldGenTool::MakePrism(kSquare, kZero, 0.5f, -0.5f));
  for (const Vec3 side : {kRight, -kRight, kForward, -kForward}) {
    Object& wall = world->AddChild("wall", side * (map_size + kWallSize / 2));
    // With a `map_size` of 200 the walls stand from 200 to 220. Those on the x sides are 440 long
    // to close the corners, the others 400.
    wall.SetLocalScale(side.x != 0 ? Vec3{kWallSize, kWallSize, 2 * (map_size + kWallSize)}
                                   : Vec3{2 * map_size, kWallSize, kWallSize});
    wall.Add<BoxCollider>();
    AddMesh(wall, cube, walls_mat).casts_shadows = false;
    walls.emplace_back(wall);
  }
}

void WorldGenerator::GenerateNavmesh() {
  NavSurface* surface = FindInScene<NavSurface>();
  // A surface already in the scene keeps its own settings; only one made here is told to leave out
  // water.
  if (!surface) {
    surface = &world->AddChild("NavMesh").Add<NavSurface>();
    surface->unwalkable_layers = MaskOf(kWaterLayer, kWaterBlockerLayer);
  }
  surface->Build();
}

}  // namespace vornly::QuarrowEngine
