/*
 * Checks world generation from the bottom up: the Voronoi cells that divide the map, then a whole
 * world of zones, then a single biome filling a collider. The geometry tests need no scene. The
 * others share a fixture with three biomes and a reed that belongs near zone edges, and generate
 * when they enter a scene. Worlds are compared through Census, a list of text lines with one for
 * each identified object.
 */
#include "craft/core/generation/biome_generator.h"
#include "craft/core/generation/polygon.h"
#include "craft/core/generation/voronoi.h"
#include "craft/core/generation/world_generator.h"
#include "craft/craft_test.h"
#include "engine/nav/navigation.h"
#include "engine/physics/queries.h"
#include "engine/scene/find.h"

namespace vornly::testing {
namespace {

using namespace WorldGenTool;

// The first argument is half the side, so the cells must add up to 400 * 400. Every fourth seed
// takes few sites, from 1 at seed 0 to 10 at seed 36, as one cell alone has to fill the whole
// square.
TEST(Voronoi, CellsTileTheSquareAndHoldWhatIsNearestToTheirSite) {
  for (int seed = 0; seed < 40; ++seed) {
    Random random(seed);
    const auto cells = Voronoi::Generate(200, seed % 4 == 0 ? seed / 4 + 1 : 100, random);
    float area = 0;
    for (const VoronoiCell& cell : cells) area += AreaSizePolygon(cell.borderCoordinates);
    ASSERT_NEAR(area, 400 * 400, 1) << seed;
    for (int i = 0; i < 100; ++i) {
      const Vec3 point{random.Range(-200.f, 200.f), 0, random.Range(-200.f, 200.f)};
      const auto nearest = std::ranges::min_element(
          cells, {}, [&](const VoronoiCell& cell) { return Distance(cell.sitePos, point); });
      ASSERT_TRUE(IsPointInPolygon(point, nearest->borderCoordinates)) << seed;
    }
  }
}

// The borders between these four sites are the diagonals, which run exactly through the square's
// corners. Each cell is then a triangle of the centre and two corners, with base 4, height 2 and
// area 4. A corner lost or doubled by rounding would change the count of 3.
TEST(Voronoi, KeepsCornersThatLieExactlyOnACut) {
  for (const VoronoiCell& cell :
       Voronoi::GenerateVoronoiDiagram({{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}, 2)) {
    EXPECT_EQ(cell.borderCoordinates.size(), 3);
    EXPECT_FLOAT_EQ(AreaSizePolygon(cell.borderCoordinates), 4);
  }
}

class Generation : public CraftTest {
 protected:
  Generation() {
    Template::Register("Reed", [](Object& reed) {
      auto& room = reed.Add<WorldGenObject>();
      room.type = WorldGenObjectType::NearEdge;
      room.edge_dist = 3;
    });
    Define("Biomes.json", R"([
      {"id": "home", "starting_zone": true},
      {"id": "lake", "probability": 1, "is_water": true},
      {"id": "wood", "probability": 3, "spawns": [
        {"density": 40, "variance": 70, "random_rotation": true, "random_scale": 0.2, "spawns": [{"prefab": "Thing"}]},
        {"spawns": [{"prefab": "Reed"}]}]}])");
  }

  // The ids are part of each line and the lines keep the order of the search, so two equal lists
  // mean the same objects with the same ids, found in the same order.
  static std::vector<std::string> Census() {
    std::vector<std::string> lines;
    for (const UniqueID* id : FindAllInScene<UniqueID>()) {
      const Object& thing = id->object();
      lines.push_back(fmt::format("{} {} {} {} {}", id->unique_id, thing.position().x, thing.position().z,
                                  thing.forward().x, thing.local_scale().x));
    }
    return lines;
  }
};

TEST_F(Generation, OneSeedGivesOneWorldThatKeepsItsRules) {
  AddScene("Wilds", [] {
    // Otherwise the fixture's own floor could answer the rays and carry the navigation mesh in
    // place of the generated ground.
    FindObject("Floor")->Get<Collider>()->SetEnabled(false);
    auto& generator = Object::Create("Generator").Add<WorldGenerator>();
    generator.mode = WorldGeneratorMode::Runtime;
    generator.map_size = 40;
    generator.nb_zones = 12;
    generator.biomes = BiomeData::GetAll();
  });
  Enter("Wilds");
  const std::vector<std::string> first = Census();
  // Drawn once after each generation. Were the shared random numbers left at the world's seed,
  // both draws would give the same id.
  const std::string drawn_after = UniqueID::GenerateUniqueID();
  EXPECT_GT(first.size(), 100);
  SaveAndLoad();
  EXPECT_EQ(Census(), first);
  EXPECT_NE(UniqueID::GenerateUniqueID(), drawn_after);
  EXPECT_FALSE(TheGame::Paused());

  for (const BiomeZone* zone : WorldGenerator::Get()->zones) {
    // The origin has to lie in the starting zone and in no other.
    EXPECT_EQ(zone->data->starting_zone, zone->IsInsideZone(kZero));
    const auto ground = Physics::RayCast({zone->FindZoneCenter() + kUp * 4.f, -kUp}, 5,
                                         {MaskOf(kFloorLayer, kWaterLayer), Triggers::Ignore});
    EXPECT_EQ(ground.value().object().layer(), zone->data->is_water ? kWaterLayer : kFloorLayer);
    EXPECT_EQ(Navigation::Sample(zone->FindZoneCenter(), 1.5f).has_value(), !zone->data->is_water);
    // Measures to each side of the zone's outline, the last point joining the first again, and
    // keeps the shortest. A reed must stand 1 to 3 from the border, 3 being its edge_dist.
    for (const WorldGenObject* reed : zone->object().GetAllInChildren<WorldGenObject>()) {
      float nearest = 99;
      for (size_t i = 0; i < zone->points.size(); ++i) {
        nearest = std::min(nearest, GetEdgeDist(reed->object().position(), zone->points[i],
                                                zone->points[(i + 1) % zone->points.size()]));
      }
      EXPECT_NEAR(nearest, 2, 1);
    }
  }
  TheGame::NewGame();
  RunFrames();
  EXPECT_NE(Census(), first);
}

TEST_F(Generation, ABiomeFillsOnlyTheFloorInsideItsColliderWhateverTheSeed) {
  AddScene("Cave", [] {
    // Covers x from 0 to 10 with its top at 0.5, so it takes up the right half of the zone. Things
    // may then stand only at x below 0, and at height 0.
    Object::Create("Slab").SetPosition({5, 0, 0}).Add<BoxCollider>().SetSize({10, 1, 40});
    auto& generator = Object::Create("Generator").Add<BiomeGenerator>();
    generator.mode = WorldGeneratorMode::Runtime;
    generator.data = BiomeData::Get("wood");
    generator.zone = Object::Create("Zone").Add<SphereCollider>().SetRadius(10);
    // The world's seed is set to the same limit below, so adding the two as plain ints would
    // overflow.
    generator.seed = INT32_MAX;
  });
  PlayerData::Get().world_seed = INT32_MAX;
  Enter("Cave");
  const auto things = FindAllInScene<UniqueID>();
  EXPECT_GT(things.size(), 10);
  for (const UniqueID* thing : things) {
    const Vec3 place = thing->object().position();
    EXPECT_TRUE(place.x < 0 && place.y == 0 && Length(place) < 10.01f);
  }
}

}  // namespace

}  // namespace vornly::testing
