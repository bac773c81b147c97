/*
 * Reports which adverts are ready and shows rewarded ones, turning their endings into the caller's
 * callbacks. The manager is looked up again inside each callback, because it may be gone by the
 * time an advert ends. Without a manager the readiness checks give false and the show functions
 * return without calling back.
 */
#include "runner/core/adverts.h"

#include "app/ads/mobile_ads_manager.h"

namespace vornly::runner::Adverts {
namespace {

using app::MobileAdsManager;

MobileAdsManager* Manager() { return MobileAdsManager::Instance.get(); }

}  // namespace

bool RewardedVideoReady() { return Manager() && Manager()->IsRewardedVideoReady(); }
bool RewardedAdReady() { return Manager() && Manager()->IsRewardedAdReady(); }
bool InterstitialReady() { return Manager() && Manager()->IsInterstitialReady(); }
bool VideoReady() { return Manager() && Manager()->IsVideoReady(); }

void ShowRewardedVideo(Component& owner, std::function<void()> paid, std::function<void()> skipped) {
  MobileAdsManager* manager = Manager();
  // Neither paid nor skipped runs on this path.
  if (!manager || !manager->video_network) return;
  // A string of its own, because the callbacks copy it and can outlive this call.
  const std::string placement = MobileAdsManager::RewardedVideoPlacement;
  manager->video_network->Show(placement,
                               {.owner = &owner,
                                .started = [placement] { Log::Info("OnVarnexAdsShowStart: {}", placement); },
                                .failed =
                                    [placement, paid](const std::string& message) {
                                      Log::Info("OnVarnexAdsShowFailure: [{}]: {}", placement, message);
                                      // The placement is asked to reload before the caller's code
                                      // runs, here and after a finished video.
                                      if (Manager()) Manager()->ReloadVarnexAds(placement);
                                      if (paid) paid();
                                    },
                                .finished =
                                    [placement, paid, skipped](VideoEnding ending) {
                                      if (Manager()) Manager()->ReloadVarnexAds(placement);
                                      // Any ending other than Completed counts as skipped.
                                      if (ending == VideoEnding::Completed) {
                                        Log::Info("Varnex Ads Ad Completed");
                                        if (paid) paid();
                                      } else {
                                        Log::Info("Varnex Ads Ad Skipped");
                                        if (skipped) skipped();
                                      }
                                    }});
}

void ShowRewardedAd(Component& owner, std::function<void(bool paid)> closed) {
  MobileAdsManager* manager = Manager();
  if (!manager) return;
  // The handler needs its own id to remove itself, but the id exists only once Add returns.
  // Sharing it through a pointer lets the handler read the value filled in afterwards.
  auto id = std::make_shared<ListenerId>();
  *id = manager->RewardAdClosed.Add(&owner, [closed, id] {
    // One advert, one payment: the handler leaves before it acts.
    if (Manager()) Manager()->RewardAdClosed.Remove(*id);
    // Reports false if the manager has gone. The function must not be empty: unlike paid and
    // skipped, it is called unchecked.
    closed(Manager() && Manager()->IsRewardFinished.load());
  });
  // Shown after the handler is added, so that the closing cannot come before anyone listens.
  manager->ShowRewardedAd();
}

}  // namespace vornly::runner::Adverts
