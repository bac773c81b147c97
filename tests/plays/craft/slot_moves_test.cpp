/*
 * Shuffles items at random among the slots of the bar, the worn gear, a bag and a chest, and
 * checks after each move that no piece was lost or doubled. Totals gives the count of each kind
 * across all stored inventories and dropped items, and is compared with a baseline taken before
 * the first move. Layout gives the place of each stack, and serves only to tell whether a move
 * changed anything.
 */
#include <random>

#include "craft/core/unique_id.h"
#include "craft/world/objects/construction.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

/// Every piece of each kind, wherever it is kept or lies.
std::map<std::string, int> Totals() {
  std::map<std::string, int> totals;
  const PlayerData& data = PlayerData::Get();
  for (const auto& [uid, inventory] : data.inventories) {
    for (const auto& [slot, stack] : inventory->items) totals[stack.item_id] += std::max(stack.quantity, 0);
  }
  for (const auto& [uid, dropped] : data.dropped_items) totals[dropped.item_id] += dropped.quantity;
  // A kind with a zero count would make the map differ from one that lacks the kind, so such
  // entries are removed before comparing.
  std::erase_if(totals, [](const auto& total) { return total.second == 0; });
  return totals;
}

/// Where each stack is.
std::string Layout() {
  std::string layout;
  for (const auto& [uid, inventory] : PlayerData::Get().inventories) {
    for (const auto& [slot, stack] : inventory->items)
      layout += fmt::format("{}:{}={}x{} ", uid, slot, stack.item_id, stack.quantity);
  }
  return layout;
}

TEST_F(CraftPlayTest, RandomMovesAmongBarGearBagAndChestKeepEveryPiece) {
  Launch("Meadow");
  Wait(1);
  const auto give = [](const char* id, int quantity) {
    const ItemData* item = ItemData::Get(id);
    Bar().AddItem(id, quantity, item->durability, UniqueID::GenerateUniqueID());
  };
  const std::pair<const char*, int> given[] = {{"stick", 7},    {"stone", 12},   {"apple", 3},   {"apple", 2},
                                               {"axe", 1},      {"helmet", 1},   {"boots", 1},   {"coat", 1},
                                               {"backpack", 1}, {"backpack", 1}, {"berries", 20}};
  for (const auto& [id, quantity] : given) give(id, quantity);
  // A backpack is worn from the start so that the Bag slots show; the two given above are loose
  // pieces to be moved about.
  Worn().EquipItem(EquipSlot::Backpack, "backpack", 0, UniqueID::GenerateUniqueID());
  const Vec3 by = Player().GetPosition() + Vec3{1.5f, 0, 1.5f};
  const Construction& chest = *Construction::Create(ConstructionData::Get("chest"), by);
  TapWorld(chest.object().position());
  ASSERT_TRUE(Until([] { return IsActive("Chest/Slot1") && IsActive("Bag/Slot1"); }, 10));
  // Taken once all gifts are given, since anything added later would count as a gain.
  const auto before = Totals();

  std::vector<std::string> slots = {"Hand", "Head", "Body", "Feet", "Back"};
  for (int i = 1; i <= 6; ++i) slots.push_back(fmt::format("Bag/Slot{}", i));
  for (int i = 1; i <= 10; ++i) slots.push_back(fmt::format("Chest/Slot{}", i));
  for (int i = 1; i <= 12; ++i) slots.push_back(fmt::format("Inventory/Slot{}", i));
  // The fixed seed gives the same sequence of draws on each run, so a failing move can be
  // repeated.
  std::mt19937 random(5);
  // Source and target are drawn independently from 33 slots (5 + 6 + 10 + 12), so both may be the
  // same slot.
  const auto any = [&] { return slots[random() % slots.size()]; };
  std::string last = Layout();
  int moved = 0;
  for (int move = 0; move < 400; ++move) {
    const std::string from = any(), to = any();
    // Slots can be out of sight, so such a pair is passed over; it still uses up one of the 400
    // turns.
    if (!IsActive(from) || !IsActive(to)) continue;
    if (random() % 4 == 0) {
      Tap(from);  // select, then put it there
      Tap(to);
    } else {
      driver->Drag(drive::ScreenPositionOf(from), drive::ScreenPositionOf(to), 0.25f);
    }
    Wait(0.2f);
    const std::string now = Layout();
    // The exchange stores the new layout and returns the previous one, so this adds 1 only when
    // the move changed something.
    moved += std::exchange(last, now) != now;
    ASSERT_EQ(Totals(), before) << "move " << move << " from " << from << " to " << to;
    for (const auto& [uid, inventory] : PlayerData::Get().inventories) {
      // An inventory is keyed by a UID, and a stack with that same UID inside it would be a bag
      // holding itself.
      for (const auto& [slot, stack] : inventory->items) EXPECT_NE(stack.uid, uid) << "a bag in itself";
    }
  }
  // If the moves did nothing, the totals would hold trivially, so a fair share must have had an
  // effect.
  EXPECT_GT(moved, 50) << "moves that changed something";
}

}  // namespace
}  // namespace vornly::testing
