#include "craft/player/parts/player_character_ride.h"
#include "craft/world/creatures/animal_ride.h"
#include "craft/world/creatures/character.h"
#include "engine/scene/find.h"
#include "engine/scene/object.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

TEST_F(CraftPlayTest, RideClimbAndSwim) {
  Launch("Meadow");
  Wait(1);

  // The horse: its menu's Ride, then taps on the ground steer it.
  const AnimalRide& horse = *FindInScene<AnimalRide>();
  Approach(horse.object().position(), 4);
  TapWorld(horse.object().position() + kUp);
  Play("wait 2\ntap Action1\nwait 1");
  ASSERT_TRUE(Player().IsRiding());
  const Vec3 mounted = Player().GetPosition();
  TapWorld(mounted + Vec3{4, 0, 0});
  Wait(2);
  EXPECT_GT(Distance(Player().GetPosition(), mounted), 2) << "carried";
  // A long press beside the mount gets off.
  const Vec2 beside = drive::ScreenPositionOf(horse.object().position() + Vec3{0.8f, 0, 0});
  driver->Drag(beside, beside, 1.2f);
  Wait(0.5f);
  EXPECT_FALSE(Player().IsRiding());

  // The ladder: a tap on it, then the up key.
  const Vec3 ladder = FindObject("Ladder")->position();
  Approach(ladder, 3);
  TapWorld(ladder + kUp);
  ASSERT_TRUE(Until([] { return Player().IsClimbing(); }, 10));
  const float low = Player().GetPosition().y;
  Play("key W 1.5");
  EXPECT_GT(Player().GetPosition().y, low + 1);
  Play("key S 3\nwait 1");
  EXPECT_FALSE(Player().IsClimbing());

  // The pond: paths keep to dry land, so the keys lead into the water, where the player swims.
  const Vec3 pond{13, 0, -3};
  Approach(pond, 8);
  const Vec3 toward = pond - Player().GetPosition();
  const char* key =
      std::abs(toward.x) > std::abs(toward.z) ? (toward.x > 0 ? "D" : "A") : (toward.z > 0 ? "W" : "S");
  Play(fmt::format("key {} 4", key));
  EXPECT_TRUE(Player().IsSwimming());
}

// A mount that falls or is gone under its rider sets the rider down on foot, free to walk on.
TEST_F(CraftPlayTest, AMountThatDiesOrVanishesSetsItsRiderDown) {
  Launch("Meadow");
  Wait(1);
  for (const bool dies : {true, false}) {
    Ref<Character> horse =
        Character::Create(CharacterData::Get("horse"), Player().GetPosition() + Vec3{1.5f, 0, 0});
    Wait(0.5f);
    Player().Riding()->RideAnimal(horse->object().Get<AnimalRide>());
    Wait(1);
    ASSERT_TRUE(Player().IsRiding());
    dies ? horse->Kill() : horse->object().Destroy();
    Wait(0.2f);
    EXPECT_FALSE(Player().IsRiding()) << (dies ? "it died" : "it vanished");
    const Vec3 set_down = Player().GetPosition();
    TapWorld(set_down + Vec3{-3, 0, 0});
    Wait(2);
    EXPECT_GT(Distance(Player().GetPosition(), set_down), 1.5f) << "on foot again";
    Wait(2);  // the fallen one is gone
  }
}

}  // namespace
}  // namespace vornly::testing
