/*
 * Follows iron from ore to tool: ore is dragged from the bar onto a furnace, the bars it gives are
 * gathered, and an axe is made from the crafting menu. The bar starts with just two ore and one
 * wood, so each stage depends on the full yield of the one before.
 */
#include "craft/core/unique_id.h"
#include "craft/world/devices/furnace.h"
#include "craft/world/objects/construction.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

// Ore dragged onto a furnace comes out as bars, and bars make an iron axe at the workbench.
TEST_F(CraftPlayTest, SmeltOreAndMakeAMetalTool) {
  Launch("Meadow");
  Wait(1);
  Bar().AddItem("iron_ore", 2, 0, UniqueID::GenerateUniqueID());
  Bar().AddItem("wood", 1, 0, UniqueID::GenerateUniqueID());
  const Vec3 here = Player().GetPosition();
  Construction::Create(ConstructionData::Get("workbench"), here + Vec3{-2, 0, 1});
  const Furnace& furnace =
      *Construction::Create(ConstructionData::Get("furnace"), here + Vec3{2, 0, 1})->object().Get<Furnace>();
  Wait(1);
  Approach(furnace.object().position(), 1.8f);
  driver->Drag(drive::ScreenPositionOf(SlotOf("iron_ore")),
               drive::ScreenPositionOf(furnace.object().position()), 0.5f);
  // The furnace holding an item marks the handover, so the bar must have no ore left by then.
  ASSERT_TRUE(Until([&] { return furnace.HasItem(); }, 5)) << "it takes the ore";
  EXPECT_FALSE(Bar().HasItem("iron_ore", 1));
  ASSERT_TRUE(Until([&] { return NearestItem("iron_bar"); }, 60)) << "and gives bars";
  while (NearestItem("iron_bar")) Gather("iron_bar");
  ASSERT_EQ(Bar().CountItem("iron_bar"), 2);
  Play("tap Craft\nwait 0.5\ntap Category5\nwait 0.5\ntap Recipe1\nwait 0.5\ntap Make");
  ASSERT_TRUE(Until([] { return Bar().HasItem("iron_axe", 1); }, 10));
  // Both counts must be zero for the sum to be: two bars and one wood went into the axe.
  EXPECT_EQ(Bar().CountItem("iron_bar") + Bar().CountItem("wood"), 0);
}

}  // namespace
}  // namespace vornly::testing
