/*
 * Writes small JSON definitions with Define, looks the results up by id and counts the logged
 * errors, to check how catalogue entries link to each other and what a faulty one costs.
 */
#include "craft/core/catalogue/item_data.h"
#include "craft/craft_test.h"
#include "craft/world/actions/action.h"

namespace vornly::testing {
namespace {

using Catalogues = CraftTest;

// The character is defined before the item it names, and both must still end up at the same
// ItemData.
TEST_F(Catalogues, DefinitionsNameEachOtherInAnyOrder) {
  Define("Groups.json", R"([{"id": "fire"}])");
  Define("Characters/axe.json", R"({"take_item_data": "axe"})");
  Define("Items/Tools/axe.json", R"({"type": "Equipment", "weapon_type": "WeaponMelee", "durability": 1,
    "craft_items": {"wood": 2, "rot": 1}, "equip_bonus": [{"type": "SpeedBoost", "value": 0.5}],
    "actions": [{"class": "ActionCook", "merge_target": "fire", "cooked_item": "rot"}]})");
  const ItemData& axe = *ItemData::Get("axe");
  EXPECT_EQ(CraftData::Get("axe")->GetCharacter()->take_item_data, &axe);
  EXPECT_TRUE(axe.IsMeleeWeapon());
  EXPECT_EQ(axe.GetCraftCost().craft_items.Get(ItemData::Get("wood")), 2);
  EXPECT_EQ(axe.equip_bonus.at(0)->type, BonusType::SpeedBoost);
  EXPECT_EQ(dynamic_cast<const MAction&>(*axe.actions.at(0)).merge_target, GroupData::Get("fire"));
  // An eighth of a durability of 1 is 12.5 percent, which comes out as the whole number 12.
  EXPECT_EQ(axe.GetDurabilityPercent(0.125f), 12);
}

TEST_F(Catalogues, AFaultIsLoggedWithItsFileAndFieldAndTheRestLoads) {
  Define("Items/broken.json", "{\"title\": ");
  // It claims the id that odd.json has too: the complaint goes to this file, and the id keeps the
  // title from odd.json.
  Define("Items/twin.json", R"({"id": "odd"})");
  Define("Items/odd.json",
         R"({"title": "Odd", "damage": "high", "type": "Food", "craft_items": ["wood", "gold"],
    "icon": "../secret", "item_prefab": "Nothing", "colour": 1, "actions": [{"class": "ActionFly"}]})");
  EXPECT_EQ(ItemData::Get("odd")->title, "Odd");
  EXPECT_TRUE(ItemData::Get("wood"));
  EXPECT_FALSE(ItemData::Get("broken"));
  EXPECT_EQ(log.TakeErrors("Items/broken.json: "), 1);
  EXPECT_EQ(log.TakeErrors("Items/twin.json: "), 1);
  // The index singles out the element at fault: "wood" passes at craft_items[0], "gold" fails at
  // craft_items[1].
  for (const std::string field :
       {"damage", "type", "craft_items[1]", "icon", "item_prefab", "colour", "actions[0].class"}) {
    EXPECT_EQ(log.TakeErrors("Items/odd.json: field " + field), 1) << field;
  }
}

}  // namespace

}  // namespace vornly::testing
