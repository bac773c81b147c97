/*
 * Plays two long stretches of the crafting game by taps and drags: one from felling a tree to
 * eating what was cooked, the other from a save through starvation and back to that save. Later
 * steps lean on what earlier ones left in the bar or in the world, so the order matters, and an
 * ASSERT stops the test where going on would make no sense.
 */
#include "craft/core/the_audio.h"
#include "craft/core/the_game.h"
#include "craft/core/unique_id.h"
#include "craft/player/parts/player_character_attribute.h"
#include "craft/world/devices/firepit.h"
#include "craft/world/objects/construction.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

TEST_F(CraftPlayTest, FellATreeLightAFireCookAndEat) {
  Launch("Meadow");
  Wait(1);
  Worn().EquipItem(EquipSlot::Hand, "axe", 50, UniqueID::GenerateUniqueID());
  Bar().AddItem("stone", 3, 0, UniqueID::GenerateUniqueID());
  Bar().AddItem("apple", 1, 72, UniqueID::GenerateUniqueID());
  Bar().AddItem("wood", 1, 0, UniqueID::GenerateUniqueID());

  Fell("oak");
  // One wood was put in the bar above, so at least two more must have been gathered.
  ASSERT_GE(Bar().CountItem("wood"), 3);

  Play("tap Craft\nwait 0.5\ntap Category2\nwait 0.5\ntap Recipe1\nwait 0.5\ntap Make\nwait 0.5");
  // Null until the nearest construction within 6 is a campfire, so it serves both as the sign that
  // placing worked and as the way to the fire.
  const auto built = [] {
    const Construction* camp = Construction::GetNearest(Player().GetPosition(), 6);
    return camp && camp->data->id == "campfire" ? camp->object().Get<Firepit>() : nullptr;
  };
  ASSERT_TRUE(PlaceBeside([&] { return built() != nullptr; }));
  Wait(1);
  Firepit& fire = *built();
  const float fuel = fire.fuel();
  const Vec2 fire_at = drive::ScreenPositionOf(fire.object().position());
  driver->Drag(drive::ScreenPositionOf(SlotOf("wood")), fire_at, 0.5f);
  Wait(1);
  EXPECT_GT(fire.fuel(), fuel) << "wood feeds it";
  EXPECT_TRUE(fire.IsOn());

  driver->Drag(drive::ScreenPositionOf(SlotOf("apple")), fire_at, 0.5f);
  // Looked up straight after the drag, with no wait, while the cooking is still going on.
  const AudioSource* sizzle = TheAudio::Get()->GetChannel("cook");
  EXPECT_TRUE(sizzle && sizzle->IsPlaying()) << "it sizzles";
  ASSERT_TRUE(Until([] { return Bar().HasItem("baked_apple", 1); }, 10));
  EXPECT_FALSE(Bar().HasItem("apple", 1));

  const float hunger = Player().Attributes()->GetAttributeValue(AttributeType::Hunger);
  const Vec2 baked = drive::ScreenPositionOf(SlotOf("baked_apple"));
  // A drag that ends where it began is a long press, which opens the slot's menu.
  driver->Drag(baked, baked, 1);
  Play("wait 0.5\ntap Action1\nwait 1");
  EXPECT_FALSE(Bar().HasItem("baked_apple", 1));
  EXPECT_GT(Player().Attributes()->GetAttributeValue(AttributeType::Hunger), hunger);
}

// With the clock sped up, a player who neither eats nor drinks faints, and the last save brings them back.
TEST_F(CraftPlayTest, StarveSeeTheGameOverPanelAndLoad) {
  Launch("Meadow");
  Play("wait 1\ntap Pause\nwait 0.5\ntap Save\ntap Resume\nwait 0.5");
  const float hunger = Player().Attributes()->GetAttributeValue(AttributeType::Hunger);
  // The clock is sped up only after saving, so the save still holds the first day and about the
  // hunger just read.
  TheGame::Get()->SetGameSpeedMultiplier(200);
  ASSERT_TRUE(Until([] { return Player().IsDead(); }, 600)) << "starved";
  Play("until active GameOver\nwait 1");
  const int day = PlayerData::Get().day;
  Wait(3);
  EXPECT_EQ(PlayerData::Get().day, day) << "the clock stops";

  Play("tap GameOver/Load\nwait 3");
  EXPECT_FALSE(Player().IsDead());
  EXPECT_FALSE(IsActive("GameOver"));
  EXPECT_EQ(PlayerData::Get().day, 1);
  // Time passes between the save, the reading and this check, hence the margin of 1.
  EXPECT_NEAR(Player().Attributes()->GetAttributeValue(AttributeType::Hunger), hunger, 1);
}

}  // namespace
}  // namespace vornly::testing
