/*
 * Sells four upgrades whose levels, prices and run values all live in the settings. OnButtonClick
 * picks the Upgrade record for a button and Buy does the same steps for each: check the level,
 * take the coins, then raise the price, the run value and the level. SpendWithCredit settles the
 * payment across the purse and the mission credit. The marks are set from the stored levels at the
 * start and then one by one as purchases succeed.
 */
#include "runner/menu/store_menu.h"

#include "engine/core/log.h"
#include "runner/core/prefs.h"
#include "runner/core/sound_controller.h"
#include "runner/menu/total_coins.h"

namespace vornly::runner {

// One row of data for each upgrade: marks and full are pointers to members, so a static record can
// name a field and Buy applies it to its own menu through this->*.
struct StoreMenu::Upgrade {
  const char *level, *cost;
  int first_cost;
  std::vector<Ref<Object>> StoreMenu::*marks;
  Ref<Text> StoreMenu::*full;
  const char* run;
  int run_default;
  bool doubles;
  int run_step;
};

namespace {

// A negative stored value reads as 0, so a level taken from here can index the marks; the upper
// bound is 16777216.
int Clamped(std::string_view key, int fallback) { return std::clamp(Prefs::Get(key, fallback), 0, 1 << 24); }

/// A price that storage lost or spoiled is the first price again: nothing goes for free.
int PriceOf(std::string_view key, int first) {
  const int stored = Prefs::Get(key, first);
  return stored > 0 ? std::min(stored, 1 << 24) : first;
}

}  // namespace

bool SpendWithCredit(int price) {
  if (price < 0) return false;
  const int purse = std::max(0, TotalCoins::getCoinCount());
  const int credit = std::max(0, Prefs::Get("AddMissionCoins"));
  // Added as long long because two large ints could overflow. Nothing has been written yet, so a
  // refusal leaves purse and credit as they were.
  if (static_cast<long long>(purse) + credit < price) return false;
  // The purse goes first: with 700 in it, a credit of 500 and a price of 1000, the purse falls to
  // 0 and the credit pays 300, leaving 200.
  const int from_purse = std::min(purse, price);
  Settings::SetInt("TotalCoins", purse - from_purse);
  Settings::SetInt("AddMissionCoins", credit - (price - from_purse));
  if (TotalCoins::Static) TotalCoins::Static->UpdateCoins();
  return true;
}

void StoreMenu::OnStart() {
  const std::pair<const char*, std::vector<Ref<Object>> StoreMenu::*> kMarks[] = {
      {"MagnetPower", &StoreMenu::MagnetIndicators},
      {"Multiplier", &StoreMenu::multiplierIndicators},
      {"Fly", &StoreMenu::flyIndicators},
      {"Jump", &StoreMenu::jumpIndicators}};
  for (const auto& [key, marks] : kMarks) {
    const int level = Clamped(key, 0);
    for (int i = 0; i < static_cast<int>((this->*marks).size()); ++i) {
      if ((this->*marks)[i]) (this->*marks)[i]->SetActive(i < level);
    }
  }
  ShowPrices();
  // Storage is read again on a repeating schedule, so the texts also follow a price changed
  // outside this menu.
  ScheduleRepeating("ShowPrices", 1, 1, [this] { ShowPrices(); });
}

void StoreMenu::ShowPrices() {
  const std::pair<Ref<Text>, std::pair<const char*, int>> kPrices[] = {
      {magnetCostText, {"MagnetCost", 1000}},
      {multiplierCostText, {"MultiplierCost", 2000}},
      {flyCostText, {"FlyCost", 3000}},
      {jumpCostText, {"JumpCost", 4000}}};
  for (const auto& [text, price] : kPrices) {
    if (text) text->text = fmt::format("{}", PriceOf(price.first, price.second));
  }
}

void StoreMenu::OnButtonClick(std::string_view name) {
  static const Upgrade kMagnet{"MagnetPower",
                               "MagnetCost",
                               1000,
                               &StoreMenu::MagnetIndicators,
                               &StoreMenu::MagnetFull,
                               "MagnetCount_Ingame",
                               1,
                               false,
                               1};
  // This one doubles its run value, so run_step goes unused: from 1, four purchases give 2, 4, 8
  // and 16, while the magnet's step of 1 gives 2, 3, 4 and 5.
  static const Upgrade kMultiplier{"Multiplier",
                                   "MultiplierCost",
                                   2000,
                                   &StoreMenu::multiplierIndicators,
                                   &StoreMenu::MultiplayerFull,
                                   "MultiplierCount_Ingame",
                                   1,
                                   true,
                                   0};
  static const Upgrade kFly{
      "Fly", "FlyCost", 3000, &StoreMenu::flyIndicators, &StoreMenu::flyFullText, "FlyPower_Ingame",
      0,     false,     2};
  static const Upgrade kJump{
      "Jump", "JumpCost", 4000, &StoreMenu::jumpIndicators, &StoreMenu::jumpFullText, "JumpPower_Ingame",
      0,      false,      2};
  if (name == "BuyMagnet") {
    Log::Info("Clicked on buy item1");
    Buy(kMagnet);
  } else if (name == "BuyMultiplier") {
    Log::Info("Clicked on buy item2");
    Buy(kMultiplier);
  } else if (name == "BuyFlyPower" || name == "BuyJumpPower") {
    Log::Info("Clicked on buy item3");
    Buy(name == "BuyFlyPower" ? kFly : kJump);
  } else if (name == "Back") {
    if (StoreMenuParent) StoreMenuParent->SetActive(false);
    if (mainMenuParent) mainMenuParent->SetActive(true);
  } else {
    return;
  }
  // Reached for any name handled above, even when Buy refused; an unknown name has returned
  // without a sound.
  PlaySound("Click");
}

void StoreMenu::Buy(const Upgrade& upgrade) {
  const int level = Clamped(upgrade.level, 0);
  const int price = PriceOf(upgrade.cost, upgrade.first_cost);
  // Tested before the payment, so a press at the top level costs nothing.
  if (level >= kTopLevel) {
    if (this->*upgrade.full) (this->*upgrade.full)->text = "Full";
    return;
  }
  if (!SpendWithCredit(price)) {
    if (unSufficentCoinsParent) unSufficentCoinsParent->SetActive(true);
    if (StoreMenuParent) StoreMenuParent->SetActive(false);
    return;
  }
  // Each purchase raises the next price by 1000: the magnet's four levels cost 1000, 2000, 3000
  // and 4000.
  Settings::SetInt(upgrade.cost, Prefs::SaturatingAdd(price, 1000));
  const std::vector<Ref<Object>>& marks = this->*upgrade.marks;
  // level is still the count before this purchase, which is also the index of the next mark: going
  // from 2 to 3 turns on marks[2].
  if (level < static_cast<int>(marks.size()) && marks[level]) marks[level]->SetActive(true);
  if (upgrade.marks == &StoreMenu::MagnetIndicators) Log::Info("Magnet Power1 {}", level);
  const int run = Clamped(upgrade.run, upgrade.run_default);
  Settings::SetInt(upgrade.run, upgrade.doubles ? Prefs::SaturatingAdd(run, run)
                                                : Prefs::SaturatingAdd(run, upgrade.run_step));
  Settings::SetInt(upgrade.level, level + 1);
  ShowPrices();
}

}  // namespace vornly::runner
