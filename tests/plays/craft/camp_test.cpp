#include "craft/core/the_game.h"
#include "craft/core/unique_id.h"
#include "craft/player/parts/player_character_attribute.h"
#include "craft/world/devices/firepit.h"
#include "craft/world/objects/construction.h"
#include "craft/world/objects/plant.h"
#include "engine/scene/find.h"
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

  const Plant* oak = nullptr;
  for (const Plant& plant : Plant::GetAll()) {
    if (plant.data->id == "oak" && plant.IsBuilt() &&
        (!oak || Distance(plant.object().position(), Player().GetPosition()) <
                     Distance(oak->object().position(), Player().GetPosition())))
      oak = &plant;
  }
  ASSERT_TRUE(oak);
  const Ref<Object> tree = oak->object();
  Approach(tree->position());
  TapWorld(tree->position() + kUp);
  ASSERT_TRUE(Until([&] { return !tree || !tree->active(); }, 30)) << "the oak falls to the axe";
  Wait(1);
  while (NearestItem("wood") &&
         Distance(NearestItem("wood")->object().position(), Player().GetPosition()) < 8)
    Gather("wood");
  ASSERT_GE(Bar().CountItem("wood"), 3);

  Play("tap Craft\nwait 0.5\ntap Category2\nwait 0.5\ntap Recipe1\nwait 0.5\ntap Make\nwait 0.5");
  const auto built = [] {
    const Construction* camp = Construction::GetNearest(Player().GetPosition(), 6);
    return camp && camp->data->id == "campfire" ? camp->object().Get<Firepit>() : nullptr;
  };
  // Where it may stand, a preview lets go; elsewhere it stays red, and the next place is tried.
  for (const Vec3 offset : {Vec3{0, 0, 2.5f}, Vec3{2.5f, 0, -1}, Vec3{-2.5f, 0, -1}, Vec3{0, 0, -2.5f}}) {
    if (built()) break;
    const Vec2 site = drive::ScreenPositionOf(Player().GetPosition() + offset);
    driver->Drag(site + Vec2{0, 40}, site, 0.6f);
    (void)Until([&] { return built(); }, 5);
  }
  ASSERT_TRUE(built());
  Wait(1);
  Firepit& fire = *built();
  const float fuel = fire.fuel();
  const Vec2 fire_at = drive::ScreenPositionOf(fire.object().position());
  driver->Drag(drive::ScreenPositionOf(SlotOf("wood")), fire_at, 0.5f);
  Wait(1);
  EXPECT_GT(fire.fuel(), fuel) << "wood feeds it";
  EXPECT_TRUE(fire.IsOn());

  driver->Drag(drive::ScreenPositionOf(SlotOf("apple")), fire_at, 0.5f);
  ASSERT_TRUE(Until([] { return Bar().HasItem("baked_apple", 1); }, 10));
  EXPECT_FALSE(Bar().HasItem("apple", 1));

  const float hunger = Player().Attributes()->GetAttributeValue(AttributeType::Hunger);
  const Vec2 baked = drive::ScreenPositionOf(SlotOf("baked_apple"));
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
  EXPECT_NEAR(Player().Attributes()->GetAttributeValue(AttributeType::Hunger), hunger, 1);
}

}  // namespace
}  // namespace vornly::testing
