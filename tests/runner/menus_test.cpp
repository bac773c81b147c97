/*
 * Drives the menus the way a player does, by calling their button handlers, and reads the outcome
 * back from Settings. Purse, credit, levels and prices all live there, so a test sets up a case by
 * writing the keys and needs no other access to the component. Public references such as the
 * warning panels are filled in by hand before the first frame runs.
 */
#include "engine/host/settings.h"
#include "runner/menu/player_attributes.h"
#include "runner/menu/select_scene.h"
#include "runner/menu/store_menu.h"
#include "runner/menu/total_coins.h"
#include "support/engine_test.h"

namespace vornly::runner {
namespace {

using Menus = testing::EngineTest;

TEST_F(Menus, ChaptersAreAlwaysPaidForInFull) {
  auto& map = Object::Create("Map").Add<SelectScene>();
  map.unSufficentCoin = Object::Create("Poor");
  map.unSufficentCoin->SetActive(false);
  RunFrames();
  // One coin short of the 10000 that chapter 2 costs; the exact price, tried next, is enough.
  Settings::SetInt("TotalCoins", 9999);
  map.UnlockChapter(2);
  EXPECT_FALSE(SelectScene::IsOpen(2));
  EXPECT_TRUE(map.unSufficentCoin->active());
  Settings::SetInt("TotalCoins", 10000);
  map.UnlockChapter(2);
  EXPECT_TRUE(SelectScene::IsOpen(2));
  EXPECT_EQ(TotalCoins::getCoinCount(), 0);
  Settings::SetInt("TotalCoins", 30000);
  map.UnlockChapter(2);
  EXPECT_EQ(TotalCoins::getCoinCount(), 30000) << "open already";
  // Chapter 3 costs 20000: 30000 - 20000 leaves 10000.
  map.UnlockChapter(3);
  EXPECT_EQ(TotalCoins::getCoinCount(), 10000);
  EXPECT_EQ(SelectScene::RoadOf(3), "Scene_OneWayRoad");
}

TEST_F(Menus, TheShopSellsFourLevelsAndTakesWhatThePurseLacksFromTheCredit) {
  auto& shop = Object::Create("Shop").Add<StoreMenu>();
  shop.MagnetFull = Object::Create("Full").Add<Text>();
  RunFrames();
  Settings::SetInt("TotalCoins", 600);
  Settings::SetInt("AddMissionCoins", 500);
  shop.OnButtonClick("BuyMagnet");
  EXPECT_EQ(Settings::GetInt("MagnetPower"), 1);
  // The first level costs 1000, more than either store holds alone. Only the sum is checked, 600 +
  // 500 - 1000 = 100.
  EXPECT_EQ(Settings::GetInt("TotalCoins") + Settings::GetInt("AddMissionCoins"), 100);
  EXPECT_EQ(Settings::GetInt("MagnetCount_Ingame"), 2);
  EXPECT_EQ(Settings::GetInt("MagnetCost"), 2000);

  Settings::SetInt("TotalCoins", 100000);
  // Five clicks buy four levels, and the count doubles from 1 through 2, 4 and 8 to 16.
  for (int i = 0; i < 5; ++i) shop.OnButtonClick("BuyMultiplier");
  EXPECT_EQ(Settings::GetInt("Multiplier"), 4);
  EXPECT_EQ(Settings::GetInt("MultiplierCount_Ingame"), 16) << "doubled each time";
  EXPECT_EQ(Settings::GetInt("TotalCoins"), 100000 - (2000 + 3000 + 4000 + 5000)) << "the fifth is not sold";
  // One magnet level was bought above, so the third click reaches the fourth level and the last
  // one finds it full.
  for (int i = 0; i < 4; ++i) shop.OnButtonClick("BuyMagnet");
  EXPECT_EQ(shop.MagnetFull->text, "Full");
  shop.OnButtonClick("BuyFlyPower");
  EXPECT_EQ(Settings::GetInt("FlyPower_Ingame"), 2);
}

TEST_F(Menus, AnUpgradeNeedsMoreThanItsPrice) {
  Settings::SetInt("Player0Magnet", 3);
  auto& card = Object::Create("Card").Add<PlayerAttributes>();
  card.UnSufficentCoins = Object::Create("Poor");
  card.UnSufficentCoins->SetActive(false);
  RunFrames();
  // At level 3 the price is 3000. Unlike a chapter, an upgrade is refused at exactly its price,
  // and 3001 leaves 1.
  Settings::SetInt("TotalCoins", 3000);
  card.BuyButtonClicked("Magnet");
  EXPECT_EQ(Settings::GetInt("Player0Magnet"), 3);
  EXPECT_TRUE(card.UnSufficentCoins->active());
  Settings::SetInt("TotalCoins", 3001);
  card.BuyButtonClicked("Magnet");
  EXPECT_EQ(Settings::GetInt("Player0Magnet"), 4);
  EXPECT_EQ(TotalCoins::getCoinCount(), 1);
}

}  // namespace
}  // namespace vornly::runner
