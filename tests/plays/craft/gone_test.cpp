#include "craft/core/unique_id.h"
#include "craft/ui/items/storage_panel.h"
#include "craft/world/creatures/character.h"
#include "craft/world/devices/firepit.h"
#include "craft/world/objects/construction.h"
#include "craft/world/objects/destructible.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

// What an action, an arrow or a panel aims at may go at any moment; then it stops, and nothing is made or
// lost.
TEST_F(CraftPlayTest, WhenTheTargetGoesInMidActionAllStopsCleanly) {
  Launch("Meadow");
  Wait(1);
  const Vec3 here = Player().GetPosition();
  const auto give = [](const char* id, int quantity) {
    Bar().AddItem(id, quantity, ItemData::Get(id)->durability, UniqueID::GenerateUniqueID());
  };

  // A chest whose panel is open.
  Construction& chest = *Construction::Create(ConstructionData::Get("chest"), here + Vec3{1.5f, 0, 1});
  TapWorld(chest.object().position());
  ASSERT_TRUE(Until([] { return StoragePanel::IsAnyVisible(); }, 10));
  chest.object().Destroy();
  Wait(1);
  EXPECT_FALSE(StoragePanel::IsAnyVisible());

  // A fire that goes while an apple cooks on it.
  give("apple", 1);
  Firepit& fire = FireBeside();
  DragOnto("apple", fire.object());
  Wait(0.5f);
  ASSERT_TRUE(Player().IsDoingAction()) << "cooking";
  fire.object().Destroy();
  Wait(4);
  EXPECT_EQ(Bar().CountItem("apple"), 1) << "nothing made or lost";
  EXPECT_EQ(Bar().CountItem("baked_apple"), 0);

  // An arrow in flight, and a wolf under attack, that vanish.
  Worn().EquipItem(EquipSlot::Hand, "bow", 60, UniqueID::GenerateUniqueID());
  give("arrow", 5);
  Character& wolf = *Character::Create(CharacterData::Get("wolf"), Player().GetPosition() + Vec3{5, 0, 0});
  Wait(0.5f);
  TapWorld(wolf.GetPosition() + kUp * 0.4f);
  Wait(0.6f);
  EXPECT_LT(Bar().CountItem("arrow"), 5) << "an arrow is on its way";
  wolf.object().Destroy();
  Wait(3);
  Character& other = *Character::Create(CharacterData::Get("wolf"), Player().GetPosition() + Vec3{0, 0, 4});
  Wait(0.5f);
  TapWorld(other.GetPosition() + kUp * 0.4f);
  Wait(0.3f);
  other.object().Destroy();
  Wait(3);
  EXPECT_FALSE(Player().IsDead());
  Play("tap 0.5 0.6\nwait 2");
  EXPECT_GT(Distance(Player().GetPosition(), here), 0.5f) << "the player still walks";
}

}  // namespace
}  // namespace vornly::testing
