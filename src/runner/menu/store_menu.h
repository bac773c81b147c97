#pragma once

#include "engine/ui/text.h"

namespace vornly::runner {

/// The coin shop, where each power-up can be bought up four times.
class StoreMenu : public Component {
 public:
  static constexpr int kTopLevel = 4;

  std::vector<Ref<Object>> MagnetIndicators, multiplierIndicators, flyIndicators, jumpIndicators;
  Ref<Text> magnetCostText, multiplierCostText, flyCostText, jumpCostText;
  Ref<Text> MagnetFull, MultiplayerFull, flyFullText, jumpFullText;
  Ref<Object> unSufficentCoinsParent, mainMenuParent, StoreMenuParent;

  void OnButtonClick(std::string_view name);

  /// What a purchase raises: its level, its price, and what a run reads.
  struct Upgrade;

 private:
  void OnStart() override;
  void OnEnable() override { ShowPrices(); }
  void ShowPrices();
  void Buy(const Upgrade& upgrade);
};

/// Takes a price from the purse, and what the purse lacks from the mission credit. True when it paid.
bool SpendWithCredit(int price);

}  // namespace vornly::runner
