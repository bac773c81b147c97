/*
 * Checks that things in the world survive saving, loading and leaving the scene, and that what was
 * taken, killed or hidden does not return by mistake. Most tests place one object with a fixed
 * uid, change it, then go through a save and load, which builds the scene again from its
 * registered function. Others move to the empty "Hill" scene, let game hours pass there and come
 * back to see what changed meanwhile. Pointers into a scene do not outlast these moves, so the
 * tests look their objects up again.
 */
#include "craft/craft_test.h"
#include "craft/world/devices/firepit.h"
#include "craft/world/devices/furnace.h"
#include "craft/world/devices/item_provider.h"
#include "craft/world/devices/stations.h"
#include "craft/world/objects/construction.h"
#include "craft/world/objects/item.h"
#include "craft/world/objects/plant.h"
#include "craft/world/objects/regrowth.h"
#include "craft/world/objects/spawnable.h"
#include "craft/world/scenery/weather_system.h"
#include "craft/world/scenery/zones.h"
#include "engine/scene/find.h"

namespace vornly::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class WorldObjects : public CraftTest {
 protected:
  WorldObjects() {
    Template::Register("Sprout", [](Object& plant) {
      plant.Add<Destructible>();
      auto& growing = plant.Add<Plant>();
      growing.grow_time = 4;
      growing.fruit = ItemData::Get("wood");
      growing.fruit_grow_time = 6;
    });
    Define("Constructions.json", R"([{"id": "rock", "class": "SpawnData", "prefab": "Breakable"},
      {"id": "hut", "construction_prefab": "Breakable", "durability_type": "UsageTime", "durability": 3}])");
    Define("Plants/tree.json", R"({"growth_stage_prefabs": ["Sprout", "Sprout", "Sprout"]})");
    // Sun has probability 0, which leaves rain as the weather to change to.
    Define("Weather.json", R"([{"id": "sun", "probability": 0}, {"id": "rain", "effect": "Rain"}])");
    AddScene("Hill");
  }

  /// A scene that places one object, with the uid "placed".
  void EnterWith(const std::function<void(Object&)>& build) {
    AddScene("Field", [build] {
      Object& placed = Object::Create("Placed");
      // The uid is set before the test's own components are added. Being the same at every load,
      // it ties the rebuilt object to its saved state.
      placed.Add<UniqueID>().unique_id = "placed";
      build(placed);
    });
    Enter("Field");
  }

  static std::vector<std::string> ItemsOnGround() {
    std::vector<std::string> list;
    for (const Item& item : Item::GetAll())
      list.push_back(fmt::format("{} {}", item.quantity, item.data->id));
    return list;
  }
};

TEST_F(WorldObjects, WhatWasMadeComesBackOnceAndOnlyInItsScene) {
  EnterWith([](Object& placed) { placed.Add<Item>().data = ItemData::Get("torch"); });
  // The scene function will place this torch again on loading, so its absence from the list below
  // shows that the taking was remembered.
  Item::GetByUID("placed")->TakeItem();
  // Two parts of one stack share a uid.
  for (const int quantity : {2, 3}) Item::Create(ItemData::Get("wood"), kUp, quantity, 0, "stack");
  Item::Create(ItemData::Get("apple"), kRight, 4);
  Construction::Create(ConstructionData::Get("hut"), {5, 0, 5}, Euler(0, 90, 0))
      ->GetDestructible()
      ->TakeDamage(30);
  Spawnable::Create(SpawnData::Get("rock"), {9, 0, 0}, kNoRotation, 2);
  SaveAndLoad();
  EXPECT_THAT(ItemsOnGround(), ElementsAre("2 wood", "3 wood", "4 apple"));
  // A quarter turn about the vertical axis takes forward to right, so this checks the saved
  // rotation.
  EXPECT_THAT(Construction::GetAll().First()->object().forward(), IsNear(kRight));
  EXPECT_EQ(Construction::GetAll().First()->GetDestructible()->hp, 70);
  EXPECT_EQ(Spawnable::GetAll().First()->object().local_scale().x, 2);

  Enter("Hill");
  EXPECT_TRUE(SObject::GetAll().empty());
  // Four game hours pass away from the field: more than the apple's 2, so it comes back as rot in
  // the same quantity, and more than the hut's 3, so the hut is gone.
  RunSeconds(4);
  Enter("Field");
  RunFrames();
  EXPECT_THAT(ItemsOnGround(), ElementsAre("2 wood", "3 wood", "4 rot"));
  EXPECT_TRUE(Construction::GetAll().empty() && PlayerData::Get().built_constructions.empty());
}

TEST_F(WorldObjects, DeathDropsLootAndStorageOnceAndSomethingGrowsBack) {
  EnterWith([](Object& placed) {
    placed.Add<Storage>().starting_items = {ItemData::Get("torch"), ItemData::Get("torch")};
    placed.Add<Spawnable>().data = SpawnData::Get("rock");
    auto& regrowth = placed.Add<Regrowth>();
    regrowth.probability = 1;
    regrowth.duration = 1;
    auto& body = placed.Add<Destructible>();
    body.hp = 2;
    body.armor = 5;
    body.loots = {ItemData::Get("wood")};
  });
  Destructible& body = *FindInScene<Destructible>();
  // A hit of 3 against armor 5 must not use up both hit points, so nothing may have dropped yet.
  body.TakeDamage(3);
  EXPECT_THAT(ItemsOnGround(), IsEmpty());
  body.TakeDamage(3);
  // Comes on top of the second hit, so loot dropped for each blow would show as more than one
  // wood.
  body.Kill();
  SaveAndLoad();
  EXPECT_THAT(ItemsOnGround(), ElementsAre("1 wood", "2 torch"));
  EXPECT_TRUE(Spawnable::GetAll().empty());

  Enter("Hill");
  // Two game hours outlast the regrowth time of 1, and a probability of 1 takes chance out of it.
  // The record must be used up too, or another rock could follow.
  RunSeconds(2);
  Enter("Field");
  EXPECT_EQ(Spawnable::GetAll().size(), 1);
  EXPECT_TRUE(PlayerData::Get().world_regrowth.empty());
}

TEST_F(WorldObjects, WhatHasNoIdStillDropsItsLoot) {
  Enter("Hill");
  // This template adds no UniqueID, so there is no key under which its death or contents could be
  // saved.
  Destructible& body = *Template::Find("Breakable").Instantiate().Get<Destructible>();
  body.loots = {ItemData::Get("wood")};
  body.Kill();
  EXPECT_THAT(ItemsOnGround(), ElementsAre("1 wood"));
  EXPECT_TRUE(PlayerData::Get().inventories.empty() && PlayerData::Get().removed_objects.empty());
}

TEST_F(WorldObjects, APlacedPlantGrowsIntoOneSavedPlantAndRainHurriesIt) {
  EnterWith([](Object& placed) {
    placed.Add<Plant>().data = PlantData::Get("tree");
    placed.Get<Plant>()->grow_time = 4;
    auto& weather = Object::Create("Weather").Add<WeatherSystem>();
    weather.default_weather = WeatherData::Get("sun");
    weather.weathers = WeatherData::GetAll();
    weather.weather_change_time = 10;
  });
  // Looked up afresh on each call, because growing and loading can replace the plant object.
  const auto plant = [] { return Plant::GetAll().First(); };
  // A stage takes 4 hours. The two frames run on entering add about 0.04, so this stops just short
  // of the first change, and the next 4.2 seconds go just past the second.
  RunSeconds(3.8f);
  EXPECT_EQ(plant()->growth_stage, 0);
  RunSeconds(4.2f);
  EXPECT_EQ(plant()->growth_stage, 2);
  EXPECT_FALSE(plant()->HasFruit());
  // At the dry pace the stages end at 4 and 8 hours and the fruit needs 6 more, which makes 14.
  // Only about 12.5 have passed here, so the fruit must owe its early arrival to the rain.
  RunSeconds(4.5f);
  SaveAndLoad();
  EXPECT_TRUE(TheGame::IsWeather(WeatherEffect::Rain));
  EXPECT_EQ(Plant::GetAll().size(), 1);
  EXPECT_TRUE(plant()->HasFruit());
  plant()->Kill();
  SaveAndLoad();
  EXPECT_TRUE(Plant::GetAll().empty());
  EXPECT_THAT(ItemsOnGround(), ElementsAre("1 wood"));
}

TEST_F(WorldObjects, DevicesCarryOnAfterALoad) {
  EnterWith([](Object& placed) {
    placed.Add<Furnace>().quantity_max = 3;
    placed.Add<Firepit>().start_fuel = 3;
    placed.Add<HeatSource>();
    placed.Add<ItemProvider>().item_spawn_time = 1;
  });
  Furnace* furnace = FindInScene<Furnace>();
  // PutItem returns how many it took: 2 of 2 wood, then none of the rot while wood is inside, then
  // 1 of 2 because the limit is 3.
  EXPECT_EQ(furnace->PutItem(ItemData::Get("wood"), 4, 2), 2);
  EXPECT_EQ(furnace->PutItem(ItemData::Get("rot"), 4, 1), 0);
  EXPECT_EQ(furnace->PutItem(ItemData::Get("wood"), 4, 2), 1);
  // Stops between deadlines, with half an hour of the 3 hours of fuel left and the 4-hour furnace
  // work unfinished, so the load has to restore both partway.
  RunSeconds(2.5f);
  SaveAndLoad();
  EXPECT_EQ(FindInScene<ItemProvider>()->GetNbItem(), 3);
  EXPECT_TRUE(FindInScene<HeatSource>()->enabled());
  // About 3.8 hours in, the fire is out but the furnace still holds its wood. The next half second
  // takes it past 4 hours.
  RunSeconds(1.2f);
  EXPECT_FALSE(FindInScene<HeatSource>()->enabled());
  EXPECT_THAT(ItemsOnGround(), IsEmpty());
  RunSeconds(0.5f);
  SaveAndLoad();
  EXPECT_THAT(ItemsOnGround(), ElementsAre("3 wood"));
  EXPECT_FALSE(FindInScene<Furnace>()->HasItem() || FindInScene<Firepit>()->IsOn());
}

TEST_F(WorldObjects, DistanceSwitchesOffOnlyWhatWasOn) {
  EnterWith([](Object& placed) {
    placed.Add<Firepit>();
    placed.Add<Lure>().SetEnabled(false);
  });
  Selectable& select = *Selectable::GetByUID("placed");
  // An object exactly at the given range does not count as near.
  EXPECT_FALSE(Selectable::GetNearest({3, 0, 0}, 3));
  select.SetActive(false);
  // While switched off, the object cannot be found by place or by uid, so the test keeps its
  // reference to switch it on again. Its fire must not burn during these 2 seconds, as the fuel
  // check shows.
  RunSeconds(2);
  EXPECT_FALSE(Selectable::GetNearest(kZero) || Selectable::GetByUID("placed"));
  select.SetActive(true);
  EXPECT_EQ(Selectable::GetNearest(kZero), &select);
  EXPECT_NEAR(FindInScene<Firepit>()->fuel(), 10, 0.1f);
  // The lure was off beforehand, so switching the whole object back on must not enable it.
  EXPECT_FALSE(FindInScene<Lure>()->enabled());
}

TEST_F(WorldObjects, AHiddenObjectStaysHidden) {
  EnterWith([](Object& placed) { placed.Add<HideShowObject>(); });
  FindInScene<HideShowObject>()->Hide();
  SaveAndLoad();
  EXPECT_FALSE(FindObject("Placed"));
}

}  // namespace

}  // namespace vornly::testing
