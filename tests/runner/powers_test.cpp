/*
 * Covers how long a power lasts and how stored numbers are kept within bounds. A level is the sum
 * of what the shop stored and the player's own upgrade, and the duration follows from it. The
 * second test spoils those keys before the progress bars and the shop read them.
 */
#include "engine/host/settings.h"
#include "runner/menu/store_menu.h"
#include "runner/pickups/progress_bar.h"
#include "support/engine_test.h"

namespace vornly::runner {
namespace {

using Powers = testing::EngineTest;

TEST_F(Powers, APowerLastsLongerWithEachLevel) {
  // The values fit 50 / (9 - level): 50 / 8 = 6.25, 50 / 5 = 10 and 50 / 1 = 50. At level 9 the
  // divisor would be 0, hence no duration.
  EXPECT_FLOAT_EQ(*ProgressBar::Duration(1), 6.25f);
  EXPECT_FLOAT_EQ(*ProgressBar::Duration(4), 10);
  EXPECT_FLOAT_EQ(*ProgressBar::Duration(8), 50);
  EXPECT_FALSE(ProgressBar::Duration(9)) << "it stays on for the run";
  Settings::SetInt("MagnetCount_Ingame", 5);
  Settings::SetInt("Player0Magnet", 3);
  EXPECT_EQ(ProgressBar::LevelOf("MagnetCount_Ingame", "Magnet"), 8);
}

TEST_F(Powers, StoredLevelsAndPricesOfAnyKindBreakNothing) {
  Settings::SetInt("FlyPower_Ingame", std::numeric_limits<int>::max());
  Settings::SetInt("Player0Fly", std::numeric_limits<int>::max());
  Settings::SetInt("MagnetCount_Ingame", -40);
  Settings::SetString("JumpPower_Ingame", "lots");
  auto& bars = Object::Create("IngameUI").Add<ProgressBar>();
  RunFrames();
  // Two largest ints would overflow when added. The result stops at 8, the last level with a
  // duration.
  EXPECT_EQ(bars.JetpackValue, 8) << "a flight always lands";
  EXPECT_EQ(bars.MagnetValue, 0);
  EXPECT_EQ(bars.DoubleJumpValue, 1) << "read as unset";

  auto& shop = Object::Create("Shop").Add<StoreMenu>();
  RunFrames();
  // Taken as it stands, a price of -500 would be within reach of any purse.
  Settings::SetInt("MagnetCost", -500);
  Settings::SetInt("TotalCoins", 900);
  shop.OnButtonClick("BuyMagnet");
  EXPECT_EQ(Settings::GetInt("MagnetPower"), 0)
      << "a spoiled price is the first price, which the purse lacks";
  Settings::SetInt("Multiplier", -7);
  Settings::SetInt("MultiplierCount_Ingame", std::numeric_limits<int>::max());
  Settings::SetInt("TotalCoins", 5000);
  shop.OnButtonClick("BuyMultiplier");
  // The cap is 1 << 24, and doubling it gives 1 << 25.
  EXPECT_EQ(Settings::GetInt("MultiplierCount_Ingame"), 1 << 25) << "doubled from its cap, not wrapped";
  EXPECT_EQ(log.TakeErrors(), 0);
}

}  // namespace
}  // namespace vornly::runner
