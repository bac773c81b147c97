/*
 * Runs the video network's half of the manager: it loads both placements after start-up, shows one
 * on request and reloads it when it ends. Each placement has a ready flag that is true only
 * between a successful load and the next reload. A scene name left in NextSceneName is loaded once
 * the video ends or fails; with no name, play simply goes on.
 */
#include "app/ads/mobile_ads_manager.h"
#include "engine/scene/scenes.h"

namespace vornly::app {

void MobileAdsManager::InitVarnexAds() {
  if (video_network->IsInitialized()) return;
  video_network->Initialize({.game_id = GameId, .privacy_mode = "app"}, [this](const std::string& error) {
    if (!error.empty()) return Log::Warning("The video network did not start: {}", error);
    Log::Info("Init Success");
    ReloadVarnexAds(RewardedVideoPlacement);
    ReloadVarnexAds(VideoPlacement);
  });
}

void MobileAdsManager::ReloadVarnexAds(const std::string& placementId) {
  const bool rewards = placementId == RewardedVideoPlacement;
  // An unknown placement is dropped before either ready flag is touched.
  if (!rewards && placementId != VideoPlacement) return;
  bool& is_ready = rewards ? IsVarnexRewardAdsReady : IsVarnexAdsReady;
  // Lowered until the load succeeds; after a failure it stays down until the next reload.
  is_ready = false;
  Log::Info("{}", rewards ? "LoadRewardedAd" : "LoadNonRewardedAd");
  video_network->Load(placementId, [&is_ready, placementId](const std::string& error) {
    if (!error.empty()) return Log::Info("Placement {} failed to load: {}", placementId, error);
    Log::Info("Placement {} loaded", placementId);
    is_ready = true;
  });
}

void MobileAdsManager::ShowSpecialVideo(std::string nextScene) {
  NextSceneName = std::move(nextScene);
  IsVideoReady() ? ShowVideo(VideoPlacement) : LoadNextSceneNow();
}

void MobileAdsManager::ShowVideo(const std::string& placement) {
  // Failure and completion share this path, so a video that cannot play never holds back the
  // waiting scene.
  const auto move_on = [this, placement](std::string_view outcome) {
    Log::Info("Placement {} ended: {}", placement, outcome);
    ReloadVarnexAds(placement);
    LoadNextSceneNow();
  };
  video_network->Show(placement, {
                                     .owner = this,
                                     .started = [placement] { Log::Info("Placement {} started", placement); },
                                     .failed = move_on,
                                     .finished = [move_on](VideoEnding) { move_on("shown"); },
                                 });
}

void MobileAdsManager::LoadNextSceneNow() {
  if (!NextSceneName.empty()) Scenes::Load(std::exchange(NextSceneName, ""));
}

}  // namespace vornly::app
