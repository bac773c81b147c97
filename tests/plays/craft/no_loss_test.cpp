#include "craft/core/unique_id.h"
#include "craft/ui/items/item_slot.h"
#include "craft/world/actions/action.h"
#include "craft/world/devices/firepit.h"
#include "craft/world/objects/construction.h"
#include "engine/scene/object.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

class NoLoss : public CraftPlayTest {
 protected:
  NoLoss() {
    Launch("Meadow");
    Wait(1);
  }

  static void FillTheBar() {
    const char* fillers[] = {"stick", "stone", "flint", "wood",    "clay",
                             "coal",  "fibre", "bone",  "feather", "shell"};
    for (const char* id : fillers) Bar().AddItem(id, 1, 0, UniqueID::GenerateUniqueID());
  }
  static ItemSlot& BarSlot(std::string_view id) {
    return *drive::FindActive(SlotOf(id)).front()->Get<ItemSlot>();
  }
  void LongPress(std::string_view id) {
    const Vec2 at = drive::ScreenPositionOf(SlotOf(id));
    driver->Drag(at, at, 1);
    Wait(0.5f);
  }
};

// With no room anywhere a stack cannot be split, and the jug of a drink taken with a full bar lands at the
// player's feet.
TEST_F(NoLoss, AFullBarRefusesASplitAndDropsAnEmptyJug) {
  Bar().AddItem("water_jug", 2, 0, UniqueID::GenerateUniqueID());
  FillTheBar();
  ASSERT_FALSE(Bar().HasEmptySlot());
  EXPECT_FALSE(Catalogue::Need<SAction>("split")->CanDoAction(Player(), BarSlot("water_jug")));

  LongPress("water_jug");
  Play("tap Action1\nwait 1");
  EXPECT_EQ(Bar().CountItem("water_jug"), 1) << "drunk";
  ASSERT_TRUE(NearestItem("jug"));
  EXPECT_LT(Distance(NearestItem("jug")->object().position(), Player().GetPosition()), 2);
}

// An apple moved to another slot while it cooks stays an apple, and nothing else is taken instead.
TEST_F(NoLoss, ACookWhoseItemMovedTakesAndGivesNothing) {
  Bar().AddItem("apple", 1, 72, UniqueID::GenerateUniqueID());
  Bar().AddItem("stone", 1, 0, UniqueID::GenerateUniqueID());
  const Firepit& fire = FireBeside();
  DragOnto("apple", fire.object());
  Wait(0.3f);
  ASSERT_TRUE(Player().IsDoingAction());
  driver->Drag(drive::ScreenPositionOf(SlotOf("stone")), drive::ScreenPositionOf(SlotOf("apple")), 0.3f);
  Wait(3);
  EXPECT_EQ(Bar().CountItem("apple"), 1);
  EXPECT_EQ(Bar().CountItem("stone"), 1);
  EXPECT_EQ(Bar().CountItem("baked_apple"), 0);
}

}  // namespace
}  // namespace vornly::testing
