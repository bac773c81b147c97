/*
 * Loads a scene in the background behind a progress bar. Load sets the bar's target and OnFrame
 * moves the bar towards it, so Load's last wait relies on OnFrame running. The scene is then let
 * in by Load itself or, after an interstitial, by OnInterstitialClosed.
 */
#include "app/shell/ui_loading.h"

#include "app/ads/mobile_ads_manager.h"
#include "app/shell/player_prefs_key.h"
#include "engine/host/screen.h"
#include "engine/scene/time.h"

namespace vornly::app {

void UILoading::OnStart() {
  Screen::SetOrientation(CurrentOrientation);
  if (_sceneToLoad == "MainScene") _sceneToLoad = PlayerPrefsKey::BeforeScene;
  if (!_sceneToLoad.empty()) StartRoutine(Load());
}

void UILoading::OnFrame() {
  LoadingImage->fill_amount =
      Approach(LoadingImage->fill_amount, _fillTarget, ProgressBarSpeed * Time::Delta());
}

Routine UILoading::Load() {
  LoadingSetup();
  _asyncOperation = Scenes::LoadAsync(_sceneToLoad);
  if (!_asyncOperation) co_return;
  _asyncOperation->allow_activation = false;
  while (_asyncOperation->progress < SceneLoad::kReady) {
    _fillTarget = _asyncOperation->progress;
    co_await NextFrame();
  }
  // The exact comparison below ends because MoveTowards lands on its target. At 2 bars a second an
  // empty bar takes half a second, even for a scene that is ready at once.
  _fillTarget = 1;
  while (LoadingImage->fill_amount != _fillTarget) co_await NextFrame();

  MobileAdsManager* ads = MobileAdsManager::Instance;
  if (CanShowAds && !IsShowAds && ads && ads->IsInterstitialReady()) {
    IsShowAds = true;
    ads->InterstitialClosed.Add(this, &UILoading::OnInterstitialClosed);
    ads->ShowInterstitial();
  } else {
    _asyncOperation->allow_activation = true;
  }
}

void UILoading::OnInterstitialClosed() {
  MobileAdsManager::Instance->InterstitialClosed.Remove(this);
  _asyncOperation->allow_activation = true;
}

}  // namespace vornly::app
