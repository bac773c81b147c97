/*
 * Tests the arithmetic of the coin purse at its edges. The static calls work on the stored
 * "TotalCoins", while an instance keeps a total and writes it to its texts in UpdateCoins, so the
 * tests change the setting first and then refresh.
 */
#include "engine/host/settings.h"
#include "runner/menu/total_coins.h"
#include "support/engine_test.h"

namespace vornly::runner {
namespace {

using Purse = testing::EngineTest;

TEST_F(Purse, TakesOnlyWhatItHolds) {
  struct Case {
    int purse, price, left;
    bool paid;
  };
  // The cases lie one below, at, one above and well above the price. The last has a negative
  // price, which must be refused, since subtracting -5 would hand out 5 coins.
  for (const Case& c : {Case{49, 50, 49, false},
                        {50, 50, 0, true},
                        {51, 50, 1, true},
                        {120, 50, 70, true},
                        {10, -5, 10, false}}) {
    Settings::SetInt("TotalCoins", c.purse);
    EXPECT_EQ(TotalCoins::SubtractCoins(c.price), c.paid) << c.purse << " - " << c.price;
    EXPECT_EQ(TotalCoins::getCoinCount(), c.left) << c.purse << " - " << c.price;
  }
}

TEST_F(Purse, NeverShowsLessThanNothingNorWraps) {
  Object& counter = Object::Create("Purse");
  auto& purse = counter.Add<TotalCoins>();
  purse.TotalCoinstext.push_back(counter.Add<Text>());
  RunFrames();

  Settings::SetInt("TotalCoins", 10000);
  TotalCoins::AddCoins(-10000);
  EXPECT_EQ(TotalCoins::getCoinCount(), 0);
  Settings::SetInt("TotalCoins", -5);
  purse.UpdateCoins();
  EXPECT_EQ(purse.TotalCoinstext[0]->text, "0");

  // One below the largest int, plus 50, must stop at the largest int.
  Settings::SetInt("TotalCoins", std::numeric_limits<int>::max() - 1);
  TotalCoins::AddCoins(50);
  EXPECT_EQ(TotalCoins::getCoinCount(), std::numeric_limits<int>::max());
  // The total includes the credit, so unreadable coins must neither hide it nor push it past the
  // largest int.
  Settings::SetString("TotalCoins", "lots");
  Settings::SetInt("AddMissionCoins", std::numeric_limits<int>::max());
  purse.UpdateCoins();
  EXPECT_EQ(purse.totalCoins, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace vornly::runner
