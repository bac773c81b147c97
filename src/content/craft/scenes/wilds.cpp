/*
 * Builds a scene whose land is generated at run time rather than laid out by hand. BuildWilds
 * gives the generator its biomes and water group, hooks FinishWorld to the end of generation, then
 * adds the stage, the weather and the gate back to the meadow. FinishWorld works on the finished
 * zones: it paints one ground over them, makes snow cold and lakes usable, and clears the middle.
 * WildsScene passes BuildWilds on without calling it.
 */
#include "content/craft/scenes/ground_map.h"
#include "content/craft/scenes/scenes.h"
#include "content/craft/scenes/stage.h"
#include "content/craft/things/things.h"
#include "craft/core/generation/world_generator.h"
#include "craft/world/devices/influences.h"
#include "craft/world/selectable.h"
#include "engine/render/mesh_renderer.h"

namespace vornly::content {

using namespace QuarrowEngine;

namespace {

constexpr Vec3 kGate{0, 0, 3};
constexpr float kClearing = 6;

void AddChill(BiomeZone& zone) {
  auto& chill = zone.object().AddChild("Chill").SetPosition(zone.FindZoneCenter()).Add<HeatSource>();
  chill.heat = 0;
  chill.heat_weight = 2;
  chill.heat_range = 18;
}

// One painted ground takes the place of the zones' plain floors, so that biomes run into each other.
void FinishWorld(WorldGenerator& generator) {
  Object& world = *generator.world;
  GroundMap map(generator.map_size + 24, 1, Color::Hex(0x4E9242));
  for (BiomeZone* zone : generator.zones) {
    map.Fill(zone->points, zone->data->floor_material->color, zone->data->is_water);
    // Only the drawing is switched off, here and for the walls below. The floor object has to
    // stay, since the lake's water hangs under it.
    zone->floor->Get<MeshRenderer>()->SetEnabled(false);
    if (zone->data->id == "snow") AddChill(*zone);
    if (Object* water = zone->floor->FindChild("water-drink")) {
      // Added before AddWaterActions, whose GetOrAdd then keeps this id instead of making another.
      // It comes from the zone's seed: seed 12 gives "Wilds/Lake/12".
      water->Add<UniqueID>().SetUID(fmt::format("Wilds/Lake/{}", zone->seed));
      AddWaterActions(*water);
    }
  }
  for (Object* wall : generator.walls) wall->Get<MeshRenderer>()->SetEnabled(false);
  map.Stroke(std::vector<Vec2>{{0, 4}, {0, -1}}, 3, Color::Hex(0xDCC08A));
  map.Weather();
  map.AddGround(world);
  map.Dress(world, 0.55f);
  AddHedge(world, Vec2{generator.map_size});

  // Clears what was generated less than 6 from the origin, where the player starts and the gate
  // stands 3 away. The IsWithin test spares whatever is not part of the generated world, and water
  // surfaces stay too.
  for (Selectable& thing : Selectable::GetAll()) {
    if (thing.type != SelectableType::InteractSurface && thing.object().IsWithin(world) &&
        Length(thing.GetPosition()) < kClearing) {
      thing.object().DestroyNow();
    }
  }
}

void BuildWilds() {
  // First, so that the ground is there when the saved game puts things on it.
  auto& generator = Object::Create("Generator").Add<WorldGenerator>();
  generator.mode = WorldGeneratorMode::Runtime;
  for (const char* id : {"grassland", "forest", "rocks", "desert", "snow", "lake"})
    generator.biomes.push_back(Catalogue::Need<BiomeData>(id));
  generator.water_group = Catalogue::Need<GroupData>("water");
  generator.afterWorldGen.Add(&generator, [&generator] { FinishWorld(generator); });

  AddStage(kZero);
  AddWeather();
  AddWay(Object::Create("Land"), "Gate", kGate, kMeadowScene, kWildsWay, "Meadow");
}

}  // namespace

SceneDefinition WildsScene() { return CraftScene(kWildsScene, BuildWilds); }

}  // namespace vornly::content
