#include "craft/core/the_game.h"
#include "craft/player/parts/player_character_attribute.h"
#include "engine/scene/lifecycle.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

// Three days and nights of the Wilds go by, at ten times the speed, with a player who is fed and watered each
// hour: creatures roam, hunt and die, plants regrow, spawners fill their places. Nothing is logged as an
// error, and what the world holds stays bounded.
TEST_F(CraftPlayTest, ThreeDaysInTheWildsKeepTheirBounds) {
  Launch("Wilds");
  Wait(2);
  TheGame::Get()->SetGameSpeedMultiplier(10);
  const int at_first = Lifecycle::object_count();
  int most = at_first;
  while (PlayerData::Get().day < 4) {
    for (const AttributeType need : {AttributeType::Hunger, AttributeType::Thirst, AttributeType::Health})
      Player().Attributes()->SetAttribute(need, 100);
    Wait(15);  // a game hour
    most = std::max(most, Lifecycle::object_count());
    ASSERT_FALSE(Player().IsDead());
  }
  EXPECT_LT(most, at_first * 11 / 10);
}

}  // namespace
}  // namespace vornly::testing
