#include "craft/core/unique_id.h"
#include "craft/player/parts/player_character_craft.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

/// A packed tent whose tent has lost its template, and which cannot be dropped either, so that dropping it
/// builds it. The definitions are mended again afterwards.
class BadData : public CraftPlayTest {
 protected:
  BadData() {
    Launch("Meadow");
    Wait(1);
    looks_ = std::exchange(Pack().item_prefab, {});
    prefab_ = std::exchange(Tent().construction_prefab, {});
    Bar().AddItem("tent_pack", 1, 0, UniqueID::GenerateUniqueID());
  }
  ~BadData() override {
    Pack().item_prefab = looks_;
    Tent().construction_prefab = prefab_;
  }

  static ItemData& Pack() { return const_cast<ItemData&>(*ItemData::Get("tent_pack")); }
  static ConstructionData& Tent() { return const_cast<ConstructionData&>(*ConstructionData::Get("tent")); }

  void Choose(std::string_view action) {
    const Vec2 slot = drive::ScreenPositionOf(SlotOf("tent_pack"));
    driver->Drag(slot, slot, 1);  // a long press opens its menu
    Wait(0.5f);
    TapAction(action);
    Wait(1);
  }

  Template looks_, prefab_;
};

// Bad data costs nothing: what cannot be made for want of a template is logged, the item stays in the bar,
// and the game plays on.
TEST_F(BadData, AThingWithoutATemplateKeepsTheItemThatWouldMakeIt) {
  for (const char* action : {"Drop", "Place"}) {
    Choose(action);
    EXPECT_EQ(log.TakeErrors("\"tent\" cannot be made"), 1) << action;
    EXPECT_EQ(Bar().CountItem("tent_pack"), 1) << action;
    EXPECT_FALSE(Player().Crafting()->GetCurrentBuildable()) << action;
  }
  Gather("stick");  // and it plays on
}

}  // namespace
}  // namespace vornly::testing
