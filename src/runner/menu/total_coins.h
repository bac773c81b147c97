#pragma once

#include "engine/ui/text.h"

namespace vornly::runner {

/// The coin purse, kept under "TotalCoins", and the texts that show it.
class TotalCoins : public Component {
 public:
  static inline Ref<TotalCoins> Static;

  std::vector<Ref<Text>> TotalCoinstext;
  /// The purse and the latest mission's credit.
  int totalCoins = 0;

  /// May take the purse to 0 or below; it shows as 0.
  static void AddCoins(int n);
  /// Only when the purse holds the price; a price equal to the whole purse leaves 0. True when it paid.
  static bool SubtractCoins(int n);
  static int getCoinCount();
  void UpdateCoins();
  static void ClearCoins();

 private:
  void OnStart() override;
  static void Refresh();
};

}  // namespace vornly::runner
