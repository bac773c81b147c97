/*
 * Plays adds, removals, swaps and the passing of time on inventories and compares what is left,
 * through Listing, slot by slot.
 */
#include "craft/core/catalogue/item_data.h"
#include "craft/craft_test.h"

namespace vornly::testing {
namespace {

using ::testing::ElementsAre;
using Inventories = CraftTest;

// Keeps the order of the entries, not of the slot numbers, since that order decides which stack is
// used first.
std::vector<std::string> Listing(const InventoryData& inventory) {
  std::vector<std::string> lines;
  for (const auto& [slot, stack] : inventory.items)
    lines.push_back(fmt::format("{}: {} {}", slot, stack.quantity, stack.item_id));
  return lines;
}

TEST_F(Inventories, StacksAreNeverSplitAndMergeTheirWear) {
  InventoryData bag{.size = 4};
  bag.AddItemAt("apple", 3, 18, 1, "a");
  // 18 and 3 would exceed the stack limit of 20, so all three go to the free slot 0.
  EXPECT_EQ(bag.AddItem("apple", 3, 1, "b"), 0);
  EXPECT_EQ(bag.AddItem("apple", 2, 11, "c"), 3);
  // Wear is averaged by quantity: (18 * 1 + 2 * 11) / 20 = 2.
  EXPECT_FLOAT_EQ(bag.GetItem(3)->durability, 2);
  EXPECT_EQ(bag.GetItem(3)->uid, "c");
  // Even more than a full stack stays in one slot.
  EXPECT_EQ(bag.AddItem("apple", 25, 1, "d"), 1);
  EXPECT_EQ(bag.AddItem("unicorn", 500, 0, "e"), 2);
  EXPECT_EQ(bag.AddItem("unicorn", 499, 0, "f"), 2);
  EXPECT_EQ(bag.AddItem("wood", 1, 0, "g"), -1);
  // Slot 0 holds apples, so the wood must change nothing.
  bag.AddItemAt("wood", 0, 1, 0, "h");
  EXPECT_THAT(Listing(bag), ElementsAre("3: 20 apple", "0: 3 apple", "1: 25 apple", "2: 999 unicorn"));
}

TEST_F(Inventories, FirstMeansEntryOrderWithTheLastFreedEntryReused) {
  InventoryData bag;
  for (const int slot : {0, 1, 2}) bag.AddItemAt("wood", slot, 4, 0, "");
  bag.RemoveItemAt(1, 4);
  bag.RemoveItemAt(0, 9);
  // Takes an entry that a removal left, so slot 7 lists before slot 2. Removing 7 then empties it
  // and takes 2 from slot 2.
  bag.AddItemAt("wood", 7, 5, 0, "");
  EXPECT_THAT(Listing(bag), ElementsAre("7: 5 wood", "2: 4 wood"));
  bag.RemoveItem("wood", 7);
  EXPECT_THAT(Listing(bag), ElementsAre("2: 2 wood"));
  bag.SwapItemSlots(2, 5);
  // Swapping or combining a slot with itself must neither double nor lose the stack.
  bag.SwapItemSlots(5, 5);
  PlayerData::CombineInventoryItems(bag, 5, bag, 5);
  EXPECT_THAT(Listing(bag), ElementsAre("5: 2 wood"));
}

TEST_F(Inventories, FoodSpoilsAnywhereButToolsWearOnlyWhenWorn) {
  AddScene("Field");
  Enter("Field");
  InventoryData &chest = *InventoryData::Get(InventoryType::Storage, "chest"),
                &worn = *InventoryData::GetEquip(InventoryType::Equipment, 0);
  chest.AddNewItem(*ItemData::Get("torch"), 1);
  chest.AddNewItem(*ItemData::Get("apple"), 3);
  // Worn with a durability of 2, it must last past 1.9 seconds and be gone by 2.1.
  worn.EquipItem(EquipSlot::Hand, "torch", 2, "t");
  RunSeconds(1.9f);
  EXPECT_TRUE(chest.HasItem("apple") && worn.HasEquippedItem(EquipSlot::Hand));
  RunSeconds(0.2f);
  EXPECT_THAT(Listing(chest), ElementsAre("0: 1 torch", "1: 3 rot"));
  EXPECT_TRUE(worn.items.empty());
}

}  // namespace

}  // namespace vornly::testing
