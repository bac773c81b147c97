/*
 * Runs the end menu as a small state machine. The start step takes the run's coins and distance
 * from the in-game screen, banks the coins, settles the best distance and sets the targets. The
 * frame step then eases the distance up, then the coins, shows the best score and last the
 * buttons. Each state hands over by setting currentState, which ends at none, where frames do
 * nothing.
 */
#include "runner/screens/game_end.h"

#include "app/shell/kelm_helper.h"
#include "runner/core/game_data.h"
#include "runner/core/prefs.h"
#include "runner/core/sound_controller.h"
#include "runner/menu/total_coins.h"
#include "runner/screens/ingame_ui_control.h"

namespace vornly::runner {
namespace {

// Ties go to the even neighbour in the default rounding mode: 2.5 shows as 2, 3.5 as 4.
std::string Rounded(double value) { return fmt::format("{}", std::llrint(value)); }

}  // namespace

void GameEnd::OnStart() {
  Kelm_IngameUiControl* screen = Kelm_IngameUiControl::Static.get();
  const int coins = screen ? screen->inGameCoinCount : 0;
  const float distance = screen ? screen->inGameDistance : 0;
  toreachCoins = static_cast<float>(coins);
  TotalCoins::AddCoins(coins);
  toreachDistance = distance;
  // The old best must be read before the new one is saved, or the comparisons below could not see
  // a record.
  const float best = Settings::GetFloat("BestDistance", 0);
  toreachBestScore = static_cast<float>(std::llrint(best));
  if (animal) animal->Show(best < distance);
  if (best < distance) {
    if (newBestScore_Image) newBestScore_Image->SetActive(true);
    toreachBestScore = distance;
    Settings::SetFloat("BestDistance", distance);
  }
  if (bestScore) bestScore->text = Rounded(Settings::GetFloat("BestDistance", 0));
  app::KelmEvents::silentScoreUpload();
  if (buttonGroup) buttonGroup->SetActive(false);
  currentState = endMenuStates::DistanceCount;
  if (finalCoins) finalCoins->text = "0";
  if (finalScore) finalScore->text = "0";
  if (SoundController::Static && SoundController::Static->coinsCount)
    SoundController::Static->coinsCount->SetEnabled(GameData::Sound_state);
}

void GameEnd::OnFrame() {
  switch (currentState) {
    case endMenuStates::DistanceCount:
      // Closes a fifth of the gap per frame: toward 100 it goes 20, 36, 48.8, ever slower, hence
      // the cut-off below 1.
      valueForDistance += (toreachDistance - valueForDistance) * 0.2f;
      if (finalScore) finalScore->text = Rounded(valueForDistance);
      if (std::abs(toreachDistance - valueForDistance) < 1) {
        // It lands on the run's own distance, as the coins do.
        if (finalScore) finalScore->text = Rounded(toreachDistance);
        currentState = endMenuStates::coinCount;
      }
      app::KelmEvents::KelmActionCall("DistanceTween");
      break;
    case endMenuStates::coinCount:
      // A run without coins passes through in one frame.
      valueForCoins += (toreachCoins - valueForCoins) * 0.2f;
      if (finalCoins) finalCoins->text = Rounded(valueForCoins);
      if (std::abs(toreachCoins - valueForCoins) < 1) {
        if (finalCoins) finalCoins->text = Rounded(toreachCoins);
        currentState = endMenuStates::BestScoreCount;
      }
      app::KelmEvents::KelmActionCall("CoinEndTween");
      break;
    case endMenuStates::BestScoreCount:
      ValueForBestScore = toreachBestScore;
      if (bestScore) bestScore->text = Rounded(ValueForBestScore);
      currentState = endMenuStates::showButtons;
      break;
    case endMenuStates::showButtons:
      if (SoundController::Static && SoundController::Static->coinsCount)
        SoundController::Static->coinsCount->SetEnabled(false);
      if (buttonGroup) buttonGroup->SetActive(true);
      AdvertCadence();
      currentState = endMenuStates::none;
      break;
    default: break;
  }
}

void GameEnd::AdvertCadence() {
  const int played = Prefs::Get("PlayTimeNum", 1);
  const bool continued = Kelm_IngameUiControl::Static && Kelm_IngameUiControl::Static->isShowAds;
  // Keeps the turn within 0 to 2 even for a negative count: -1 % 3 is -1, which becomes 2.
  const int turn = ((played % 3) + 3) % 3;
  // A continued run takes a turn whatever the play count.
  if (continued || turn == 2) {
    Log::Info("show more");
    if (GameData::isShowMoreAppPanel <= 1) ++GameData::isShowMoreAppPanel;
  }
  Prefs::Add("PlayTimeNum", 1, 1);
}

void GameEnd::ChangeScoreCount(int score) {
  if (finalScore) finalScore->text = fmt::format("{}", score);
}

}  // namespace vornly::runner
