/*
 * Switches the puzzle's panels and freezes or frees time with them. Pausing sets the time scale to
 * 0, and the ways on from there, resuming, resetting, peeking and leaving, set it back to 1.
 */
#include "app/puzzle/ui_puzzle_game.h"

#include "app/ads/mobile_ads_manager.h"
#include "engine/host/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "services/store/store.h"

namespace vornly::DDP {

void UIPuzzleGame::PauseGame() {
  Time::SetScale(0);
  PausePanel->SetActive(true);
}

void UIPuzzleGame::ResumeGame() {
  Time::SetScale(1);
  PausePanel->SetActive(false);
}

void UIPuzzleGame::ResetGame() {
  ResumeGame();
  // This clears the panels alone; tiles and clock are put back by DPPuzzleController::Reset.
  FailedPanel->SetActive(false);
}

void UIPuzzleGame::ShowPeek() {
  ResumeGame();
  PeekPanel->SetActive(true);
}

void UIPuzzleGame::GameFailed() {
  HidePeek();
  FailedPanel->SetActive(true);
}

void UIPuzzleGame::GameFinished() {
  SuccessPanel->SetActive(true);
  MusicSource->Stop();
  FireWorks->SetActive(true);
}

void UIPuzzleGame::ExitGame() {
  // The scale is global, so leaving from the pause panel would otherwise carry the freeze along.
  Time::SetScale(1);
  app::MobileAdsManager* ads = app::MobileAdsManager::Instance;
  ads ? ads->ShowInterstitialAds("PuzzleMenu") : Scenes::Load("PuzzleMenu");
}

void UIPuzzleGame::DownLoad() { OpenLink(StoreLink(Application::kIdentifier)); }

}  // namespace vornly::DDP
