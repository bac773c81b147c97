#include "craft/core/save/player_data.h"
#include "craft/core/the_game.h"
#include "craft/player/parts/player_character_attribute.h"
#include "craft/world/devices/firepit.h"
#include "craft/world/objects/construction.h"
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
  constexpr float kSecondMorning = 24 + 8;  // game hours
  const Newcomer& one = GetParam();
  Launch("Meadow");
  Wait(1);
  TheGame::Get()->SetGameSpeedMultiplier(100);
  PlayerCharacterAttribute& needs = *Player().Attributes();
  Ref<Firepit> fire;
  const auto evening = [] { return PlayerData::Get().GetTotalTime() > 17; };
  while (!Player().IsDead() && PlayerData::Get().GetTotalTime() < kSecondMorning) {
    Wait(0.25f);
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
  EXPECT_EQ(!Player().IsDead(), one.sees_the_morning)
      << "at " << PlayerData::Get().GetTotalTime() << " hours";
}

INSTANTIATE_TEST_SUITE_P(Newcomers, FirstNight,
                         ::testing::Values(Newcomer{"Careful", true, true, true},
                                           Newcomer{"WithoutAFire", true, false, false},
                                           Newcomer{"NeverDrinking", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vornly::testing
