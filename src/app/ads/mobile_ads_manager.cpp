/*
 * Keeps an interstitial, a rewarded advert and two banners requested ahead of need, and shows them
 * on demand. Start-up ends in RequestFirstAds, which opens MayRequest; until then each request
 * returns at once. The interstitial and rewarded callbacks change state only through atomics, and
 * OnFrame turns the closed flags into a fresh request and then an event on the main thread.
 * ShowInterstitialAds hangs a scene change on that event through NextSceneName, and falls back to
 * a video or to the scene itself.
 */
#include "app/ads/mobile_ads_manager.h"

#include <ctime>

#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace vornly::app {
namespace {

constexpr float kAdvertLifetime = 600;  // seconds

// The device's local date. tm_year counts from 1900 and tm_mon from 0, so 122, 1 and 18 give 18
// February 2022.
std::chrono::year_month_day Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

}  // namespace

// Both ends count: the 18th and the 22nd are blocked, the 17th and the 23rd are not.
bool MobileAdsManager::IsBlockedDate(std::chrono::year_month_day date) {
  using namespace std::chrono_literals;
  return date >= 2022y / 2 / 18 && date <= 2022y / 2 / 22;
}

bool MobileAdsManager::IsCanRequestAds() { return !IsBlockedDate(Today()); }

// On a blocked date even a loaded advert counts as not ready, so callers take their fallback.
bool MobileAdsManager::IsInterstitialReady() const {
  return IsCanRequestAds() && interstitial && interstitial->isLoaded();
}

bool MobileAdsManager::IsRewardedAdReady() const {
  return IsCanRequestAds() && rewardedAd && rewardedAd->isLoaded();
}

void MobileAdsManager::OnCreate() {
  // A second manager removes itself before it touches Instance or either network.
  if (Instance) return object().Destroy();
  object().KeepAcrossScenes();
  Instance = this;

  Log::Info("Initialising the advert networks");
  // The completion callback goes through the main loop because RequestFirstAds writes plain,
  // unlocked members.
  display_network->Initialize(
      {.pause_game_while_showing = true, .child_directed = true, .test_devices = TestDevices},
      [this, &network = *display_network] { network.PostToMainLoop([this] { RequestFirstAds(); }); });
  InitVarnexAds();
}

void MobileAdsManager::RequestFirstAds() {
  // The flag must be set first, since each request below tests it through MayRequest.
  AdsInitComplete = true;
  RequestBanner(bannerViewTop);
  RequestBanner(bannerViewDown);
  RequestInterstitial();
  RequestRewardedAd();
}

void MobileAdsManager::OnFrame() {
  // The exchange reads and clears in one step, so a close reported just afterwards waits for the
  // next frame. The gate must reopen before the request, or Pass could refuse it.
  if (IsInterstitialClosed.exchange(false)) {
    interstitial_gate_.is_loading = false;
    RequestInterstitial();
    InterstitialClosed();
  }
  if (IsRewardAdClosed.exchange(false)) {
    rewarded_gate_.is_loading = false;
    RequestRewardedAd();
    RewardAdClosed();
  }
}

void MobileAdsManager::ShowBannerAds(BannerAnchor anchor) {
  if (!IsCanRequestAds()) return;
  Banner& banner = anchor == BannerAnchor::LowerCenter ? bannerViewDown : bannerViewTop;
  // Remembered even when no view exists yet: a banner that finishes loading later reads it to
  // decide whether to appear.
  banner.wanted = true;
  banner.view ? banner.view->Show() : RequestBanner(banner);
}

void MobileAdsManager::HideBannerAds() {
  for (Banner* banner : {&bannerViewTop, &bannerViewDown}) {
    if (std::exchange(banner->wanted, false) && banner->view) banner->view->Hide();
  }
}

void MobileAdsManager::DestroyBanner() {
  // Only the format survives; the view is released and wanted falls back to false.
  for (Banner* banner : {&bannerViewTop, &bannerViewDown}) *banner = {banner->format};
}

void MobileAdsManager::RequestBanner(Banner& banner) {
  if (!MayRequest()) return;
  // Reads view and wanted when the load is handled, not when it was requested, so a banner
  // destroyed meanwhile is skipped and one no longer wanted is hidden.
  const auto place = [&banner] {
    if (banner.view) banner.wanted ? banner.view->Show() : banner.view->Hide();
    Log::Info("Banner loaded");
  };
  banner.view = display_network->Request(
      banner.format, BannerId,
      {.loaded = [place, &network = *display_network] { network.PostToMainLoop(place); }});
}

// A true result also closes the gate, so call it only when a request will follow. The gate stays
// closed after a successful load, until the advert closes, or for 600 seconds at most: after a
// request at 100, one at 300 is refused and one at 700 passes.
bool MobileAdsManager::RequestGate::Pass() {
  if (is_loading && Time::Now() - requested_at < kAdvertLifetime) return false;
  is_loading = true;
  requested_at = Time::Now();
  return true;
}

void MobileAdsManager::RequestInterstitial() {
  // Tested before the gate, because Pass would otherwise mark as loading a request that is never
  // sent.
  if (!MayRequest()) return;
  if (!interstitial_gate_.Pass()) return Log::Info("Interstitial Is Loading");
  Log::Info("RequestInterstitial");
  AdCallbacks callbacks;
  callbacks.loaded = [] { Log::Info("Interstitial loaded"); };
  callbacks.failed_to_load = [this](const std::string&) { interstitial_gate_.is_loading = false; };
  callbacks.failed_to_show = [this](const std::string& message) {
    Log::Info("Interstitial failed to show: {}", message);
    IsInterstitialClosed = true;
  };
  callbacks.closed = [this] { IsInterstitialClosed = true; };
  interstitial = display_network->Request(AdFormat::Interstitial, InterstitalId, std::move(callbacks));
}

void MobileAdsManager::RequestRewardedAd() {
  if (!MayRequest()) return;
  if (!rewarded_gate_.Pass()) return Log::Info("RewardedAd Is Loading");
  Log::Info("RequestRewardedAd");
  AdCallbacks callbacks;
  callbacks.loaded = [] { Log::Info("Rewarded ad loaded"); };
  callbacks.failed_to_load = [](const std::string& message) {
    Log::Info("Rewarded ad failed to load: {}", message);
  };
  callbacks.opened = [] { Log::Info("Rewarded ad opened"); };
  callbacks.failed_to_show = [this](const std::string& message) {
    Log::Info("Rewarded ad failed to show: {}", message);
    IsRewardAdClosed = true;
  };
  callbacks.earned_reward = [this](int amount, const std::string& type) {
    IsRewardFinished = true;
    Log::Info("Rewarded ad paid {} {}", amount, type);
  };
  callbacks.closed = [this] { IsRewardAdClosed = true; };
  rewardedAd = display_network->Request(AdFormat::Rewarded, RewardAdId, std::move(callbacks));
}

void MobileAdsManager::ShowInterstitial() {
  interstitial && interstitial->isLoaded() ? interstitial->Show() : RequestInterstitial();
}

void MobileAdsManager::ShowInterstitialAds(std::string nextScene) {
  // Copied rather than moved, as the video fallback below still needs the name.
  NextSceneName = nextScene;
  if (IsInterstitialReady()) {
    InterstitialClosed.Add(this, &MobileAdsManager::OnInterstitialClosed);
    return interstitial->Show();
  }
  RequestInterstitial();
  IsVideoReady() ? ShowSpecialVideo(std::move(nextScene)) : OnInterstitialClosed();
}

void MobileAdsManager::OnInterstitialClosed() {
  // Unsubscribes so that a later interstitial shown without a scene does not come back here. The
  // exchange then empties the name, so one request loads one scene.
  InterstitialClosed.Remove(this);
  if (!NextSceneName.empty()) Scenes::LoadAsync(std::exchange(NextSceneName, ""));
}

void MobileAdsManager::ShowRewardedAd() {
  if (!IsRewardedAdReady()) return Log::Info("Rewarded ad is not ready yet");
  // Cleared before showing, so that a reward from an earlier advert is not taken for this one's.
  IsRewardFinished = false;
  rewardedAd->Show();
}

void ShowBottomBanner() {
  if (MobileAdsManager::Instance) MobileAdsManager::Instance->ShowBannerAds(BannerAnchor::LowerCenter);
}

void ShowTopBanner() {
  if (MobileAdsManager::Instance) MobileAdsManager::Instance->ShowBannerAds(BannerAnchor::UpperCenter);
}

void HideBanners() {
  if (MobileAdsManager::Instance) MobileAdsManager::Instance->HideBannerAds();
}

}  // namespace vornly::app
