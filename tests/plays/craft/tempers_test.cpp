#include "craft/player/parts/player_character_attribute.h"
#include "craft/world/creatures/animal_wild.h"
#include "craft/world/creatures/bird.h"
#include "craft/world/creatures/character.h"
#include "craft/world/objects/destructible.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

class Tempers : public CraftPlayTest {
 protected:
  Tempers() {
    Launch("Meadow");
    Wait(1);
  }

  /// One of that kind a few steps from the player, and its temper.
  static AnimalWild& Beside(const char* kind, Vec3 offset = {3, 0, 0}) {
    return *Character::Create(CharacterData::Get(kind), Player().GetPosition() + offset)
                ->object()
                .Get<AnimalWild>();
  }
};

// A hurt deer runs off, a hurt boar fights back, and a rabbit bolts from a player who comes near.
TEST_F(Tempers, DeerFleeBoarsFightBackRabbitsBolt) {
  AnimalWild& deer = Beside("deer");
  Wait(0.5f);
  deer.object().Get<Destructible>()->TakeDamage(&Player(), 5);
  ASSERT_TRUE(Until([&] { return deer.state() == AnimalState::Escape; }, 2));
  const float near = Distance(deer.object().position(), Player().GetPosition());
  Wait(2);
  EXPECT_GT(Distance(deer.object().position(), Player().GetPosition()), near + 2) << "it ran";

  AnimalWild& boar = Beside("boar", {-3, 0, 0});
  Wait(0.5f);
  const float health = Player().Attributes()->GetAttributeValue(AttributeType::Health);
  boar.object().Get<Destructible>()->TakeDamage(&Player(), 5);
  ASSERT_TRUE(Until([&] { return boar.state() == AnimalState::Attack; }, 2));
  ASSERT_TRUE(
      Until([&] { return Player().Attributes()->GetAttributeValue(AttributeType::Health) < health; }, 8))
      << "it bites back";
  boar.object().Destroy();

  AnimalWild& rabbit = Beside("rabbit", {0, 0, 8});
  Wait(1);
  Approach(rabbit.object().position(), 3);
  EXPECT_TRUE(Until([&] { return rabbit.state() == AnimalState::Escape; }, 3)) << "it bolts";
}

// A bird that takes fright flies up out of reach, and comes down again near its home.
TEST_F(Tempers, BirdsTakeOffAndLand) {
  Bird& bird = *Character::Create(CharacterData::Get("bird"), Player().GetPosition() + Vec3{6, 0, 0})
                    ->object()
                    .Get<Bird>();
  Wait(0.5f);
  ASSERT_TRUE(Until([&] { return bird.state() == BirdState::Sit; }, 5)) << "it settles";
  const float ground = bird.object().position().y;
  Approach(bird.object().position(), 2);
  ASSERT_TRUE(Until([&] { return bird.state() == BirdState::Fly; }, 2)) << "it takes fright";
  ASSERT_TRUE(Until([&] { return bird.object().position().y > ground + 10; }, 8)) << "it climbs";
  ASSERT_TRUE(Until([&] { return bird.state() == BirdState::FlyDown; }, bird.fly_duration + 2));
  ASSERT_TRUE(Until([&] { return bird.state() == BirdState::Sit; }, 15)) << "it lands";
  EXPECT_LT(bird.object().position().y, ground + 1.5f);
}

}  // namespace
}  // namespace vornly::testing
