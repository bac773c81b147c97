/*
 * Checks what it takes to live from the first day to the second morning. FirstNight changes the
 * needs and feeds the fire by direct calls, while FirstNightPlayed drinks, eats, crafts and builds
 * through the touch controls. Both run the game at a raised speed and look at the player every
 * quarter second, until the hour is reached or the player dies. The played tests also keep the
 * least heat in coldest and compare it with the player's heat thresholds, so that they show why
 * the player lived or died.
 */
#include "craft/core/save/player_data.h"
#include "craft/core/the_game.h"
#include "craft/core/unique_id.h"
#include "craft/player/parts/player_character_attribute.h"
#include "craft/player/parts/player_character_heat.h"
#include "craft/world/devices/firepit.h"
#include "craft/world/objects/construction.h"
#include "craft/world/objects/plant.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

struct Newcomer {
  const char* name;
  bool drinks, keeps_a_fire;
  bool sees_the_morning;
};

class FirstNight : public CraftPlayTest, public ::testing::WithParamInterface<Newcomer> {};

// Who eats, drinks and keeps a fire going through the cold of the night sees the second morning; who forgets
// the fire, or never drinks, does not.
TEST_P(FirstNight, OnlyACarefulNewcomerSeesTheSecondMorning) {
  // Total time runs on across midnight, so eight in the morning of the second day is 32, not 8.
  constexpr float kSecondMorning = 24 + 8;  // game hours
  const Newcomer& one = GetParam();
  Launch("Meadow");
  Wait(1);
  TheGame::Get()->SetGameSpeedMultiplier(100);
  PlayerCharacterAttribute& needs = *Player().Attributes();
  // Empty until the first pass after 17 hours. A Ref also tests false once its object is gone, so
  // a campfire that vanished would be replaced on the next pass.
  Ref<Firepit> fire;
  const auto evening = [] { return PlayerData::Get().GetTotalTime() > 17; };
  while (!Player().IsDead() && PlayerData::Get().GetTotalTime() < kSecondMorning) {
    Wait(0.25f);
    // Hunger is topped up for every newcomer, from 29 to 69 for instance, so that only drink and
    // fire set the cases apart.
    if (needs.GetAttributeValue(AttributeType::Hunger) < 30) needs.AddAttribute(AttributeType::Hunger, 40);
    if (one.drinks && needs.GetAttributeValue(AttributeType::Thirst) < 30)
      needs.AddAttribute(AttributeType::Thirst, 40);
    if (!one.keeps_a_fire || !evening()) continue;
    if (!fire) {
      fire =
          Construction::Create(ConstructionData::Get("campfire"), Player().GetPosition() + Vec3{1.5f, 0, 0})
              ->object()
              .Get<Firepit>();
    } else if (fire->fuel() < 1) {
      fire->AddFuel(fire->wood_add_fuel);
    }
  }
  // One comparison serves both outcomes: it fails if a careful newcomer dies and also if a
  // careless one survives. As death ends the loop, the message then gives the hour of death.
  EXPECT_EQ(!Player().IsDead(), one.sees_the_morning)
      << "at " << PlayerData::Get().GetTotalTime() << " hours";
}

// NeverDrinking leaves out sees_the_morning, which aggregate initialisation sets to false. The
// names become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Newcomers, FirstNight,
                         ::testing::Values(Newcomer{"Careful", true, true, true},
                                           Newcomer{"WithoutAFire", true, false, false},
                                           Newcomer{"NeverDrinking", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same first day and night, played by taps alone. Both newcomers gather, make an axe, fell an oak and
// pick berries, and eat and drink at the pond when they need to; the careful one also lights a campfire at
// dusk and feeds it.
class FirstNightPlayed : public CraftPlayTest {
 protected:
  static constexpr float kDusk = 17.5f, kSecondMorning = 24 + 8;  // game hours

  static float Need(AttributeType type) { return Player().Attributes()->GetAttributeValue(type); }
  static float Hours() { return PlayerData::Get().GetTotalTime(); }

  // Ends with the axe made, at least five wood in the bar, three bushes picked and the player sent
  // to the shore. A failed ASSERT leaves only this function, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE to stop as well.
  void Prepare() {
    Launch("Meadow");
    Wait(1);
    for (const char* id : {"stick", "stick", "stone", "stone", "stone", "stone"}) Gather(id);
    Play("tap Craft\nwait 0.5\ntap Category1\nwait 0.5\ntap Recipe2\nwait 0.5\ntap Make");
    ASSERT_TRUE(Until([] { return Bar().HasItem("axe", 1); }, 10));
    const Vec2 axe = drive::ScreenPositionOf(SlotOf("axe"));
    // A drag that ends where it began is a long press, here of one second.
    driver->Drag(axe, axe, 1);                                   // its menu
    Play("wait 0.5\ntap Action1\nwait 1\ntap Craft\nwait 0.5");  // equips it, and closes the panel
    while (Bar().CountItem("wood") < 5) ASSERT_NO_FATAL_FAILURE(Fell("oak"));
    for (int bush = 0; bush < 3; ++bush) ASSERT_NO_FATAL_FAILURE(Pick("berry_bush"));
    Approach(kShore, 0.8f);
  }

  /// Lets the hours go by, the player looking after itself as the needs arise, until `hour` or death.
  void LiveUntil(float hour, Firepit* fire = nullptr) {
    TheGame::Get()->SetGameSpeedMultiplier(60);
    // The minimum starts at 50, so heats of 62, 48 and 55 record 48, while 62 and 55 alone record
    // 50.
    coldest = 50;
    while (!Player().IsDead() && Hours() < hour) {
      Wait(0.25f);
      coldest = std::min(coldest, Need(AttributeType::Heat));
      if (Need(AttributeType::Thirst) < 40) Drink();
      if (Need(AttributeType::Hunger) < 40 && Bar().HasItem("berries", 1)) Eat("berries");
      // No wood is gathered in this loop, so the fire has to last on what the bar held at the
      // start.
      if (fire && fire->fuel() < 1.5f && Bar().HasItem("wood", 1)) DragOnto("wood", fire->object());
    }
    TheGame::Get()->SetGameSpeedMultiplier(1);
  }

  // Slows the game to normal speed for the taps, then sets 60, the speed of LiveUntil, whatever it
  // was before. It stops after three sips, at a thirst value of 80, or on death.
  void Drink() {
    TheGame::Get()->SetGameSpeedMultiplier(1);
    for (int sips = 0; sips < 3 && !Player().IsDead() && Need(AttributeType::Thirst) < 80; ++sips) {
      TapWorld(kPond);
      Wait(1);
      TapAction("Drink");
      Wait(2);
    }
    TheGame::Get()->SetGameSpeedMultiplier(60);
  }

  /// The fruit of the nearest plant of that kind that bears.
  void Pick(std::string_view id) {
    const Plant* nearest = NearestPlant(id, &Plant::HasFruit);
    ASSERT_TRUE(nearest) << "no " << id << " bears";
    const std::string fruit = nearest->fruit->id;
    // Earlier bushes may have left berries in the bar, so success is a rise above this count, not
    // merely having some.
    const int before = Bar().CountItem(fruit);
    Approach(nearest->object().position());
    TapWorld(nearest->object().position() + kUp * 0.5f);
    ASSERT_TRUE(Until([&] { return Bar().CountItem(fruit) > before; }, 20)) << fruit;
  }

  // The item must already have a slot in the bar, which LiveUntil checks first. Like Drink, it
  // leaves the speed at 60.
  void Eat(std::string_view id) {
    TheGame::Get()->SetGameSpeedMultiplier(1);
    const Vec2 food = drive::ScreenPositionOf(SlotOf(id));
    driver->Drag(food, food, 1);
    Play("wait 0.5");
    TapAction("Eat");
    Wait(1);
    TheGame::Get()->SetGameSpeedMultiplier(60);
  }

  float coldest = 0;                         // the least heat while the hours went by
  static constexpr Vec3 kPond{13, 0, 0.3f};  // just past its north shore
  static constexpr Vec3 kShore = kPond + Vec3{0, 0, 2.2f};
};

TEST_F(FirstNightPlayed, ACarefulNewcomerLightsAFireAtDuskAndSeesTheMorning) {
  ASSERT_NO_FATAL_FAILURE(Prepare());
  LiveUntil(kDusk);
  ASSERT_FALSE(Player().IsDead());

  Play("tap Craft\nwait 0.5\ntap Category2\nwait 0.5\ntap Recipe1\nwait 0.5\ntap Make\nwait 0.5");
  // Null unless the nearest construction within 6 is the campfire; another kind standing closer
  // would hide it.
  const auto built = [] {
    const Construction* camp = Construction::GetNearest(Player().GetPosition(), 6);
    return camp && camp->data->id == "campfire" ? camp->object().Get<Firepit>() : nullptr;
  };
  ASSERT_TRUE(PlaceBeside([&] { return built() != nullptr; }));
  Firepit& fire = *built();
  LiveUntil(kSecondMorning, &fire);
  EXPECT_FALSE(Player().IsDead()) << "at " << Hours() << " hours";
  EXPECT_GT(coldest, PlayerCharacterHeat::Get(0)->cold_threshold) << "warm all night";
}

TEST_F(FirstNightPlayed, ANewcomerWhoMakesNoFireDiesOfTheColdInTheNight) {
  ASSERT_NO_FATAL_FAILURE(Prepare());
  LiveUntil(kSecondMorning);
  // Death alone would not show the cause, so the next checks require that it came after midnight,
  // with heat below the damage threshold and some thirst value left.
  EXPECT_TRUE(Player().IsDead());
  EXPECT_GT(Hours(), 24) << "past midnight";
  EXPECT_LT(coldest, PlayerCharacterHeat::Get(0)->damage_threshold);
  EXPECT_GT(Need(AttributeType::Thirst), 0) << "not of thirst";
}

TEST_F(FirstNightPlayed, ANewcomerWhoSleepsInATentThroughTheNightWakesWarm) {
  Launch("Meadow");
  Wait(1);
  Approach(kShore, 0.8f);
  Bar().AddItem("tent_pack", 1, 0, UniqueID::GenerateUniqueID());
  const auto built = [] {
    const Construction* tent = Construction::GetNearest(Player().GetPosition(), 6);
    return tent && tent->data->id == "tent" ? tent : nullptr;
  };
  ASSERT_TRUE(PlaceFromMenu("tent_pack", [&] { return built() != nullptr; }));
  const Vec3 tent = built()->object().position();
  LiveUntil(21);
  ASSERT_FALSE(Player().IsDead());

  TapWorld(tent + kUp);
  Play("wait 1\ntap Action1");
  ASSERT_TRUE(Until([] { return Player().IsSleeping(); }, 10));
  // Starts the record afresh, so that the cold met before going to bed does not count against the
  // tent.
  coldest = 50;
  // Waking early also ends the loop: at 29 hours, say, the check against 32 below would fail.
  while (Player().IsSleeping() && Hours() < kSecondMorning) {
    Wait(0.25f);
    coldest = std::min(coldest, Need(AttributeType::Heat));
  }
  EXPECT_GE(Hours(), kSecondMorning) << "slept the night through";
  EXPECT_FALSE(Player().IsDead());
  EXPECT_GT(coldest, PlayerCharacterHeat::Get(0)->cold_threshold) << "warm in the tent";
}

}  // namespace
}  // namespace vornly::testing
