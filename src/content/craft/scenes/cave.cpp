/*
 * Builds the cave: a walled floor, a gloomy stage, painted ground, rock walls, the way out and a
 * few placed things, with a biome generator for the inner part. The stage has to exist before it
 * is darkened, since the gloom overwrites values that AddStage has just set and looks up the
 * light, camera and player it made.
 */
#include "content/craft/effects/effects.h"
#include "content/craft/scenes/ground_map.h"
#include "content/craft/scenes/scenes.h"
#include "content/craft/scenes/stage.h"
#include "content/kit/scenery.h"
#include "craft/core/generation/biome_generator.h"
#include "craft/player/parts/player_character_heat.h"
#include "engine/nav/nav_surface.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/scene/find.h"

namespace vornly::content {

using namespace QuarrowEngine;

namespace {

constexpr Vec2 kHalf{17, 14};
constexpr Color kDark = Color::Hex(0x12142A);

// Day and night get equal light, so the hour does not show underground. Call it before other
// lights are added, such as the daylight at the exit, or the search for a Light might answer one
// of those instead of the sun.
void MakeItGloomy(GameData& settings) {
  settings.day_light_dir_intensity = settings.night_light_dir_intensity = 0.35f;
  settings.day_light_ambient_intensity = settings.night_light_ambient_intensity = 0.7f;
  settings.night_tint = kWhite;
  settings.rotate_shadows = false;
  Environment& air = Environment::Current();
  air.ambient_sky = Color::Hex(0x8C94D0);
  air.ambient_ground = Color::Hex(0x5E5684);
  air.fog_color = kDark;
  air.fog_start = 13;
  air.fog_density = 0.05f;
  air.wind = kZero;
  FindInScene<Light>()->color = Color::Hex(0xB4C8FF);
  FindInScene<Camera>()->background = kDark;
  FindInScene<PlayerCharacterHeat>()->global_heat = 0;
}

// Low on the side of the camera, and high across from it.
void AddRockWalls(Object& land) {
  ScatterRenderer &crags = kit::AddScatter(land, "Craft/Land/Crag", 60),
                  &spikes = kit::AddScatter(land, "Craft/Land/Stalagmite", 60);
  Random random(3);
  for (const Vec3 side : {kRight, -kRight, kForward, -kForward}) {
    // For the side facing +x, `along` is the z axis: rocks stand at x = 17 + 1.4 = 18.4 and run
    // from z = -15.4 towards 15.4 in steps of 2.3.
    const Vec3 reach{kHalf.x + 1.4f, 0, kHalf.y + 1.4f}, along = Cross(kUp, side);
    for (float at = -Length(along * reach); at < Length(along * reach); at += 2.3f) {
      const Vec3 place = side * reach + along * at;
      const Quat turn = Euler(0, random.Range(0.f, 360.f), 0);
      crags.Add(Compose(place, turn, {1, (side == -kForward ? 0.4f : 1) * random.Range(0.8f, 1.4f), 1}));
      // The middle six units of each side stay free of spikes, which keeps the exit at x = 0
      // clear. The fixed seed gives the same walls on each build, but one more or one fewer draw
      // changes all that follow.
      if (std::abs(at) > 3 && random.Value() < 0.5f)
        spikes.Add(Compose(place - side * 1.5f, turn, Vec3{random.Range(0.6f, 1.2f)}));
    }
  }
}

void BuildCave() {
  Object& land = Object::Create("Land");
  AddFloorAndWalls(land, kHalf);
  auto& generator = Object::Create("Generator").Add<BiomeGenerator>();
  generator.mode = WorldGeneratorMode::Runtime;
  generator.data = Catalogue::Need<BiomeData>("cave");
  // The zone reaches from z = -12 to 7 and from x = -15 to 15, so the arrival area around z = 10,
  // with the spring and the crystals, is outside it. As a trigger it blocks nobody.
  generator.zone =
      land.AddChild("Scatter", {0, 0, -2.5f}).Add<BoxCollider>().SetSize({30, 4, 19}).SetTrigger(true);
  generator.seed = 31;
  MakeItGloomy(AddStage({0, 0, 10}));

  GroundMap map(40, 2, kDark);
  // The oval is larger than the room, so even the corner at (17, 14) gets the biome's floor
  // colour; the dark colour is left for the ground farther out.
  map.Fill(Oval({0, 0}, {25, 21}), generator.data->floor_material->color);
  map.Fill(Oval({-8, -4}, {5, 3}, 30), Color::Hex(0x7484A4));
  map.Fill(Oval({9, 1}, {4, 6}, -20), Color::Hex(0x84789C));
  map.Stroke(std::vector<Vec2>{{0, 14}, {0, 8}, {2, 2}, {-1, -5}, {0, -11}}, 2.2f, Color::Hex(0xA8A0AC));
  map.Weather();
  map.AddGround(land);
  map.Dress(land, 0.9f);
  AddRockWalls(land);
  AddLoop(land, "Sounds/CraftDrips", false);

  Object& way = AddWay(land, "CaveExit", {0, 0, 13}, kMeadowScene, kCaveWay, "Way out");
  auto& daylight = way.AddChild("Daylight", {0, 2, -1.5f}).Add<Light>();
  daylight.type = Light::Type::Point;
  daylight.range = 9;

  Placer placer(Object::Create("Things"));
  placer.Put("Spring", {{-8, 10}});
  placer.Put("TreasureCrate", {0, 0, -13}, 0);
  placer.Put("CrystalRock", {{6, 10.5f}, {-14, 11}});
  Object::Create("NavMesh").Add<NavSurface>();
}

}  // namespace

SceneDefinition CaveScene() { return CraftScene(kCaveScene, BuildCave); }

}  // namespace vornly::content
