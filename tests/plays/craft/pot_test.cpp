/*
 * Plays one round of cooking through the screen: ingredients go from the bar into a pot's slots,
 * are mixed, and the result is taken. Counts are then read from the bar and from the pot's stored
 * inventory, which is looked up by the pot's own UID.
 */
#include "craft/core/unique_id.h"
#include "craft/world/objects/construction.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

// Stacks dragged into the pot mix into a stew, and the pot keeps what the recipe did not use.
TEST_F(CraftPlayTest, APotMixesAStewAndTakesOnlyWhatItCosts) {
  Launch("Meadow");
  Wait(1);
  for (const char* id : {"meat", "carrot", "mushroom"})
    Bar().AddItem(id, 3, ItemData::Get(id)->durability, UniqueID::GenerateUniqueID());
  const Construction& pot =
      *Construction::Create(ConstructionData::Get("pot"), Player().GetPosition() + Vec3{1.5f, 0, 1});
  TapWorld(pot.object().position());
  ASSERT_TRUE(Until([] { return IsActive("Pot/Slot1"); }, 10));
  Wait(1);

  int into = 1;
  for (const char* id : {"meat", "carrot", "mushroom"}) {
    driver->Drag(drive::ScreenPositionOf(SlotOf(id)),
                 drive::ScreenPositionOf(fmt::format("Pot/Slot{}", into++)), 0.4f);
    Wait(0.3f);
  }
  const InventoryData& held = *InventoryData::Get(InventoryType::Storage, pot.GetUID());
  // Three kinds of three pieces make 9; a drag that carried single pieces would leave only 3 here.
  EXPECT_EQ(held.CountItem("meat") + held.CountItem("carrot") + held.CountItem("mushroom"), 9)
      << "whole stacks";

  Play("tap Mix\nwait 0.5\ntap Pot/Result\nwait 0.5");
  EXPECT_TRUE(Bar().HasItem("stew", 1));
  // Three of each went in, so 2 left means the stew cost one of each.
  for (const char* id : {"meat", "carrot", "mushroom"}) EXPECT_EQ(held.CountItem(id), 2) << id;
}

}  // namespace
}  // namespace vornly::testing
