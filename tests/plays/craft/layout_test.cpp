#include "craft/core/the_game.h"
#include "craft/core/unique_id.h"
#include "craft/ui/selectors/action_selector.h"
#include "craft/world/effects/item_billboards.h"
#include "craft/world/objects/construction.h"
#include "drive/targets.h"
#include "engine/input/feed.h"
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
  /// Where the buttons of the menu that stands in the world are.
  static Rect WorldMenu() {
    Rect menu;
    for (const char* button : {"Action1", "Action2", "Action3"}) {
      for (const Object* found : drive::FindActive(button)) {
        if (found->GetInParents<ActionSelector>())
          menu = menu.empty() ? found->Get<Element>()->ScreenRect()
                              : menu.Union(found->Get<Element>()->ScreenRect());
      }
    }
    return menu;
  }
  static bool Apart(const Rect& one, const Rect& other) { return one.Intersection(other).empty(); }

  /// The share of the pixels in `area` that pass.
  static float ShareOf(const Rect& area, const std::function<bool(int x, int y)>& passes) {
    int count = 0, passed = 0;
    for (int y = CeilToInt(area.min().y); y < FloorToInt(area.max().y); ++y) {
      for (int x = CeilToInt(area.min().x); x < FloorToInt(area.max().x); ++x, ++count)
        passed += passes(x, y);
    }
    return count ? static_cast<float>(passed) / count : 0;
  }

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

// A thing's card stands clear of the menu that opens beside it, and of the clock and the pause button,
// wherever the thing stands on the screen; and the menu is seen in front of the thing.
TEST_F(Layout, TheCardOfAThingStandsClearOfItsMenuAndTheButtons) {
  for (const auto& [offset, where] : {std::pair{Vec3{2, 0, 1}, "beside"},
                                      {Vec3{3, 0, 4}, "up under the clock"},
                                      {Vec3{-4, 0, 3}, "up to the left"}}) {
    const Ref<Object> well =
        Construction::Create(ConstructionData::Get("well"), Player().GetPosition() + offset)->object();
    Wait(0.5f);
    TapWorld(well->position() + kUp * 1.8f);  // on its roof
    ASSERT_TRUE(Until([] { return !WorldMenu().empty() && !At("Tooltip/Illustrated").empty(); }, 20))
        << where;
    Wait(0.5f);
    const Rect card = At("Tooltip/Illustrated");
    for (const char* part : {"Clock", "Pause"}) EXPECT_TRUE(Apart(card, At(part))) << part << where;
    EXPECT_TRUE(Apart(card, WorldMenu())) << where;

    const Bitmap shot = driver->Shot();
    const auto orange = [&](int x, int y) {
      const Bitmap::Pixel pixel = shot.at(x, y);
      return pixel.r > 200 && pixel.g > 100 && pixel.g < 190 && pixel.b < 120;
    };
    EXPECT_GT(ShareOf(WorldMenu(), orange), 0.5f) << "the well hides its menu, " << where;
    well->DestroyNow();
    Wait(0.5f);
  }
}

// A dragged item is seen over the bar that it crosses, and the selected one stands in the world.
TEST_F(Layout, TheHeldItemIsSeenOverTheBar) {
  const Vec2 from = drive::ScreenPositionOf("Inventory/Slot1"),
             over = drive::ScreenPositionOf("Inventory/Slot6");
  const Rect slot = At("Inventory/Slot6");
  const Bitmap before = driver->Shot();
  Input::FeedFingerDown(0, from);
  for (int step = 1; step <= 10; ++step) {
    Input::FeedFingerMove(0, Lerp(from, over, step / 10.f));
    driver->RunFrames();
  }
  driver->RunFrames(5);
  const Bitmap held = driver->Shot();
  Input::FeedFingerUp(0, from);
  driver->RunFrames();
  const auto changed = [&](int x, int y) {
    const Bitmap::Pixel was = before.at(x, y), now = held.at(x, y);
    return std::abs(was.r - now.r) + std::abs(was.g - now.g) + std::abs(was.b - now.b) > 60;
  };
  EXPECT_GT(ShareOf(slot, changed), 0.2f) << "the item hides under the bar";

  Play("tap Inventory/Slot1\nwait 0.5");
  const ItemSelectedFX* selected = ItemSelectedFX::Get();
  ASSERT_TRUE(selected);
  ASSERT_TRUE(selected->icon_group && selected->icon_group->active());
  EXPECT_EQ(selected->icon->sprite, Bar().GetItemData(0)->icon);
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
