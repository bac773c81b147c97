#include "craft/core/the_game.h"
#include "craft/core/unique_id.h"
#include "craft/world/objects/construction.h"
#include "drive/targets.h"
#include "engine/render/camera.h"
#include "engine/ui/element.h"
#include "engine/ui/text.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

class Layout : public CraftPlayTest {
 protected:
  Layout() {
    Launch("Meadow");
    Wait(1);
  }

  static Rect At(std::string_view name) {
    const auto found = drive::FindActive(name);
    return found.empty() ? Rect{} : found.front()->Get<Element>()->ScreenRect();
  }
  /// Where the item menu's buttons stand.
  static Rect Menu() {
    Rect menu = At("ItemMenu/Action1");
    for (const char* button : {"ItemMenu/Action2", "ItemMenu/Action3"}) {
      if (const Rect more = At(button); !more.empty()) menu = menu.Union(more);
    }
    return menu;
  }
  static bool Apart(const Rect& one, const Rect& other) { return one.Intersection(other).empty(); }

  void Press(const std::string& name) {
    const Vec2 at = drive::ScreenPositionOf(name);
    driver->Drag(at, at, 1);  // a long press opens its menu
    Wait(0.5f);
  }
};

// An item's menu stands beside an open crafting column, and beside the gear below the clock, not over them.
TEST_F(Layout, TheItemMenuCoversNoPanel) {
  Bar().AddItem("stick", 5, 0, UniqueID::GenerateUniqueID());
  Worn().EquipItem(EquipSlot::Hand, "axe", 40, UniqueID::GenerateUniqueID());
  Play("tap Craft\nwait 0.5\ntap Category1\nwait 0.5\ntap Recipe2\nwait 0.5");
  Press(SlotOf("stick"));
  ASSERT_FALSE(Menu().empty());
  for (const char* panel : {"Categories", "Recipes", "Recipe"})
    EXPECT_TRUE(Apart(Menu(), At(panel))) << panel;
  Play("tap Craft\nwait 0.5");

  Press("Equipment/Hand");
  ASSERT_FALSE(Menu().empty());
  EXPECT_EQ(drive::FindActive("ItemMenu/Action1").front()->GetInChildren<Text>()->text, "Unequip");
  for (const char* panel : {"Equipment", "Clock", "Pause"}) EXPECT_TRUE(Apart(Menu(), At(panel))) << panel;
}

// The chest's card does not come back when its panel closes; a finger that rests near the right edge, where
// that panel was, gets the card of what it tapped there beside the gear.
TEST_F(Layout, TheTooltipStandsClearOfTheGear) {
  Construction& chest =
      *Construction::Create(ConstructionData::Get("chest"), Player().GetPosition() + Vec3{1.5f, 0, 1.5f});
  Wait(0.5f);
  TapWorld(chest.object().position());
  Wait(1);
  const Vec2 edge = drive::ScreenPositionOf("Chest/Close");
  Play("tap Chest/Close\nwait 1");
  EXPECT_TRUE(At("Tooltip/Illustrated").empty());

  const Ray ray = Camera::Main()->ScreenToRay(edge);
  const Vec3 floor = ray.At(Plane::Through(Player().GetPosition(), kUp).Cast(ray).value_or(0));
  Construction::Create(ConstructionData::Get("scarecrow"), floor);
  Wait(0.5f);
  driver->Tap(edge);
  Wait(1);
  ASSERT_FALSE(At("Tooltip/Illustrated").empty());
  EXPECT_TRUE(Apart(At("Tooltip/Illustrated"), At("Equipment")));
}

// Escape first closes the chest, and only the next press pauses.
TEST_F(Layout, EscapeClosesTheChestBeforeItPauses) {
  Construction& chest =
      *Construction::Create(ConstructionData::Get("chest"), Player().GetPosition() + Vec3{1.5f, 0, 1.5f});
  Wait(0.5f);
  TapWorld(chest.object().position());
  Wait(1);
  ASSERT_FALSE(At("Chest/Close").empty());
  Play("key Escape\nwait 0.5");
  EXPECT_TRUE(At("Chest/Close").empty());
  EXPECT_FALSE(TheGame::Get()->IsPausedByPlayer());
  Play("key Escape\nwait 0.5");
  EXPECT_TRUE(TheGame::Get()->IsPausedByPlayer());
}

}  // namespace
}  // namespace vornly::testing
