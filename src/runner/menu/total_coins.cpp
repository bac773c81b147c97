/*
 * Reads and changes the coin count in the settings, which holds the real value. Changes made
 * through the static methods end in Refresh, which redraws the texts of the started instance, if
 * there is one.
 */
#include "runner/menu/total_coins.h"

#include "runner/core/prefs.h"

namespace vornly::runner {

void TotalCoins::OnStart() {
  Static = *this;
  UpdateCoins();
}

void TotalCoins::Refresh() {
  if (Static) Static->UpdateCoins();
}

void TotalCoins::AddCoins(int n) {
  Prefs::Add("TotalCoins", n);
  // A negative n may overdraw the purse, so it is set to 0 before the texts are redrawn.
  if (Prefs::Get("TotalCoins") < 0) Settings::SetInt("TotalCoins", 0);
  Refresh();
}

bool TotalCoins::SubtractCoins(int n) {
  const int purse = getCoinCount();
  // A negative price is refused, as subtracting it would add coins.
  if (n < 0 || purse < n) return false;
  Settings::SetInt("TotalCoins", purse - n);
  Refresh();
  return true;
}

int TotalCoins::getCoinCount() { return Prefs::Get("TotalCoins"); }

void TotalCoins::UpdateCoins() {
  if (getCoinCount() < 0) Settings::SetInt("TotalCoins", 0);
  // The total includes the credit but the texts show the purse alone: 300 coins and a credit of 50
  // give 350 here and "300" on screen.
  totalCoins = Prefs::SaturatingAdd(getCoinCount(), std::max(0, Prefs::Get("AddMissionCoins")));
  for (const Ref<Text>& text : TotalCoinstext) {
    if (text) text->text = fmt::format("{}", getCoinCount());
  }
}

void TotalCoins::ClearCoins() { Settings::RemoveAll(); }

}  // namespace vornly::runner
