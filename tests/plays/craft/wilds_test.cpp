#include <set>

#include "craft/core/generation/biome_zone.h"
#include "craft/core/generation/world_generator.h"
#include "craft/core/the_game.h"
#include "craft/core/unique_id.h"
#include "craft/world/creatures/character.h"
#include "engine/scene/find.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

/// Every id of the generated world, with where it stands unless it roams.
std::vector<std::string> Census() {
  std::vector<std::string> lines;
  for (const UniqueID* id : WorldGenerator::Get()->world->GetAllInChildren<UniqueID>(Search::All)) {
    const Vec3 at = id->object().position();
    lines.push_back(id->object().Get<Character>()
                        ? id->unique_id
                        : fmt::format("{} {:.2f} {:.2f}", id->unique_id, at.x, at.z));
  }
  std::ranges::sort(lines);
  return lines;
}

// The world is made again from its seed on every visit: the same zones, objects and ids, even when the game
// was saved far from where the scene places the player.
TEST_F(CraftPlayTest, TheWildsComeBackTheSameAfterASaveFarFromTheStart) {
  Launch("Wilds");
  Wait(1);
  const std::vector<std::string> first = Census();
  EXPECT_GT(first.size(), 5000);
  std::set<const BiomeData*> biomes;
  for (const BiomeZone* zone : WorldGenerator::Get()->zones) biomes.insert(zone->data);
  EXPECT_GE(biomes.size(), 5);
  EXPECT_TRUE(std::ranges::any_of(biomes, &BiomeData::is_water));
  const int seed = PlayerData::Get().world_seed;
  EXPECT_NE(seed, 0);

  Vec3 far = Player().GetPosition();
  for (const BiomeZone* zone : WorldGenerator::Get()->zones) {
    if (!zone->data->is_water &&
        Distance(zone->FindZoneCenter(), Player().GetPosition()) > Distance(far, Player().GetPosition()))
      far = zone->FindZoneCenter();
  }
  Player().object().SetPosition(far);
  Wait(1);
  ASSERT_TRUE(TheGame::Get()->Save());
  ASSERT_TRUE(TheGame::Load());
  Wait(2);
  EXPECT_EQ(PlayerData::Get().world_seed, seed);
  EXPECT_LT(Distance(Flattened(Player().GetPosition()), Flattened(far)), 2) << "where it was saved";
  EXPECT_EQ(Census(), first);
}

}  // namespace
}  // namespace vornly::testing
