/*
 * Plants absurd values in a save through the running game, then loads that save in a second launch
 * and lets it play. Each pair of values gets two launches of its own: the first builds a fire, a
 * furnace and a plant, overwrites what the save holds and writes it out, and the second reads it
 * back. They must run in that order, or the second has nothing damaged to load.
 */
#include <cmath>

#include "craft/core/the_game.h"
#include "craft/core/unique_id.h"
#include "craft/world/devices/firepit.h"
#include "craft/world/devices/furnace.h"
#include "craft/world/objects/construction.h"
#include "craft/world/objects/plant.h"
#include "engine/scene/find.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

// Whatever a damaged or doctored save holds in the timers, hit points, stages and counts of the things around
// the player, the game loads it and plays on without an error.
TEST_F(CraftPlayTest, OutlandishSavedValuesNeitherCrashNorHang) {
  constexpr float kHuge = 1e30f;
  // Some of the counts sit at the limits of an int, where one step more overflows; 1 << 30 does so
  // when doubled, as 2^31 is one past INT32_MAX.
  const std::vector<std::pair<float, int>> values = {{-1, -1}, {-1e5f, INT32_MIN}, {1e5f, INT32_MAX},
                                                     {NAN, 0}, {kHuge, 1 << 30},   {-INFINITY, -(1 << 30)}};
  constexpr const char* kParts[] = {"hp",       "fire",  "fruit",  "progress", "quantity",
                                    "duration", "timer", "amount", "master"};
  for (const auto& [number, count] : values) {
    SCOPED_TRACE(::testing::Message() << number << " " << count);
    LaunchAndQuit("Meadow", [&] {
      Wait(0.5f);
      const Vec3 here = Player().GetPosition();
      Construction::Create(ConstructionData::Get("campfire"), here + Vec3{-2, 0, 2})
          ->object()
          .Get<Firepit>()
          ->AddFuel(5);
      Construction::Create(ConstructionData::Get("furnace"), here + Vec3{2, 0, 2})
          ->object()
          .Get<Furnace>()
          ->PutItem(ItemData::Get("iron_bar"), 5, 1);
      Plant::Create(PlantData::Get("carrot_plant"), here + Vec3{0, 0, 3}, 1);
      Wait(0.5f);
      PlayerData& save = PlayerData::Get();
      // Every part is written under every id, as a float and as an int, whether or not that thing
      // uses it.
      for (const Ref<UniqueID>& id : FindAllInScene<UniqueID>()) {
        for (const char* part : kParts) {
          save.SetCustomFloat(id->GetSubUID(part), number);
          save.SetCustomInt(id->GetSubUID(part), count);
        }
      }
      for (auto& [uid, plant] : save.sowed_plants) plant.growth_stage = count;
      for (auto& [uid, item] : save.dropped_items) item.quantity = count;
      for (const auto& [id, player] : save.player_characters) {
        for (auto& [type, value] : player->attributes) value = number;
      }
      // Nothing waits between the writes above and this save, so no frame is played that could put
      // sane values back first.
      EXPECT_TRUE(TheGame::Get()->Save());
    });
    LaunchAndQuit("Meadow", [&] {
      Wait(5);
      EXPECT_TRUE(TheGame::Get());
    });
  }
}

}  // namespace
}  // namespace vornly::testing
