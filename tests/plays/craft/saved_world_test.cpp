/*
 * Checks that a saved world returns in a later launch with the values it had. The first launch
 * builds, damages, picks and changes things in the meadow, saves from the pause menu and writes
 * the expected values to a text file in the data folder. The second launch reads that file into a
 * fresh record and compares it with the live scene. The file is the only link between the two
 * halves, so a value must be both written and read there to be compared.
 */
#include <fstream>

#include "craft/core/the_game.h"
#include "craft/player/parts/player_character_attribute.h"
#include "craft/world/devices/firepit.h"
#include "craft/world/devices/furnace.h"
#include "craft/world/objects/construction.h"
#include "craft/world/objects/destructible.h"
#include "craft/world/objects/plant.h"
#include "craft/world/scenery/weather_system.h"
#include "engine/scene/find.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

/// What the first launch left, as the second should find it.
struct Left {
  std::string fire, furnace, boulder;
  float fuel = 0, health = 0;
  int boulder_hp = 0, regrowths = 0, apples_on_trees = 0;
};

int ApplesOnTrees() {
  int ripe = 0;
  // The condition adds 1 or 0, so only apple trees that bear fruit now are counted.
  for (const Plant& plant : Plant::GetAll()) ripe += plant.data->id == "apple_tree" && plant.HasFruit();
  return ripe;
}

// Counting, where a lookup by UID would stop at one result, also shows a thing that came back
// twice: the count would be 2.
int CountWithUID(const std::string& uid) {
  int count = 0;
  for (const Construction& built : Construction::GetAll()) count += built.GetUID() == uid;
  return count;
}

// In the middle of a day's work the game is saved; a new process finds the fire's fuel, the furnace's work,
// the fruit picked, a hit boulder's wounds, a felled tree waiting to grow back, the rain and the player's
// health, and each built thing once.
TEST_F(CraftPlayTest, ASavedWorldComesBackWithEveryValue) {
  const auto file = data_folder.path() / "left";
  LaunchAndQuit("Meadow", [&] {
    Wait(1);
    Left left;
    const Vec3 here = Player().GetPosition();
    Firepit& fire = *Construction::Create(ConstructionData::Get("campfire"), here + Vec3{-2, 0, 2})
                         ->object()
                         .Get<Firepit>();
    fire.AddFuel(5);
    Furnace& furnace = *Construction::Create(ConstructionData::Get("furnace"), here + Vec3{2, 0, 2})
                            ->object()
                            .Get<Furnace>();
    furnace.PutItem(ItemData::Get("iron_bar"), 50, 1);

    const Plant* tree = nullptr;
    // There is no early exit, so the last apple tree in the list is the one approached.
    for (const Plant& plant : Plant::GetAll()) tree = plant.data->id == "apple_tree" ? &plant : tree;
    const int ripe = ApplesOnTrees();
    Approach(tree->object().position(), 3);
    TapWorld(tree->object().position() + kUp);
    ASSERT_TRUE(Until([] { return Bar().HasItem("apple", 1); }, 10));
    // Recorded after the picking, since this is the state that the save must bring back.
    left.apples_on_trees = ApplesOnTrees();
    EXPECT_LE(left.apples_on_trees, ripe);

    Destructible* boulder = FindObject("Boulder")->Get<Destructible>();
    boulder->TakeDamage(&Player(), 7);
    left.boulder = boulder->GetUID();
    // Read after the blow, so the wounded value is kept and not the full one.
    left.boulder_hp = boulder->hp;
    FindObject("Oak")->Get<Destructible>()->Kill();
    WeatherSystem::Get()->ChangeWeather(WeatherSystem::Get()->GetWeather("rain"));
    Player().Attributes()->SetAttribute(AttributeType::Health, 63);
    Wait(1);
    left.regrowths = static_cast<int>(PlayerData::Get().world_regrowth.size());
    // With no regrowth waiting, the comparison after the restart could pass as 0 against 0 and
    // prove nothing.
    EXPECT_GT(left.regrowths, 0);

    Play("tap Pause\nwait 0.5\ntap Save");
    // Fuel and health are read straight after the Save tap with no further wait, so that they stay
    // close to what was stored.
    left.fire = fire.GetUID();
    left.fuel = fire.fuel();
    left.furnace = furnace.GetUID();
    left.health = Player().Attributes()->GetAttributeValue(AttributeType::Health);
    // Values are parted by single spaces and read back with >>, so the order here must match the
    // reading below, and no UID may contain a space.
    std::ofstream(file) << left.fire << ' ' << left.furnace << ' ' << left.boulder << ' ' << left.fuel << ' '
                        << left.health << ' ' << left.boulder_hp << ' ' << left.regrowths << ' '
                        << left.apples_on_trees;
  });

  Left left;
  std::ifstream(file) >> left.fire >> left.furnace >> left.boulder >> left.fuel >> left.health >>
      left.boulder_hp >> left.regrowths >> left.apples_on_trees;
  Launch("Meadow");
  Wait(0.2f);
  // These two stop the test on failure, because the lines below use the found constructions
  // without a check.
  ASSERT_EQ(CountWithUID(left.fire), 1);
  ASSERT_EQ(CountWithUID(left.furnace), 1);
  // Fuel and health are compared with a tolerance, as the game has already run for 0.2 seconds;
  // the whole numbers must match exactly.
  EXPECT_NEAR(Construction::GetByUID(left.fire)->object().Get<Firepit>()->fuel(), left.fuel, 0.1f);
  EXPECT_TRUE(Construction::GetByUID(left.furnace)->object().Get<Furnace>()->HasItem());
  EXPECT_EQ(ApplesOnTrees(), left.apples_on_trees);
  EXPECT_EQ(FindObject("Boulder")->Get<Destructible>()->hp, left.boulder_hp);
  EXPECT_EQ(static_cast<int>(PlayerData::Get().world_regrowth.size()), left.regrowths);
  EXPECT_TRUE(TheGame::IsWeather(WeatherEffect::Rain));
  EXPECT_NEAR(Player().Attributes()->GetAttributeValue(AttributeType::Health), left.health, 0.5f);
}

}  // namespace
}  // namespace vornly::testing
