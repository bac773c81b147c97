#pragma once

#include <atomic>
#include <chrono>

#include "engine/core/event.h"
#include "services/ads/display_ad_network.h"
#include "services/ads/video_ad_network.h"

namespace vornly::app {

enum class BannerAnchor { UpperCenter, LowerCenter };

/// The app's one front to both advert networks; it outlives scenes. A game may run without it: always test
/// `Instance`. Main thread only.
class MobileAdsManager : public Component {
 public:
  static constexpr const char* VideoPlacement = "video";
  static constexpr const char* RewardedVideoPlacement = "rewardedVideo";

  static inline Ref<MobileAdsManager> Instance;

  Ref<DisplayAdNetwork> display_network;
  Ref<VideoAdNetwork> video_network;
  std::string BannerId, InterstitalId, RewardAdId, GameId;
  std::vector<std::string> TestDevices;

  /// An advert that fails to show counts as closed.
  Event<> InterstitialClosed;
  Event<> RewardAdClosed;
  /// Whether the latest rewarded advert paid; read it on `RewardAdClosed`.
  std::atomic<bool> IsRewardFinished = false;

  static bool IsBlockedDate(std::chrono::year_month_day date);
  static bool IsCanRequestAds();
  bool IsInterstitialReady() const;
  bool IsRewardedAdReady() const;
  bool IsVideoReady() const { return IsCanRequestAds() && IsVarnexAdsReady; }
  bool IsRewardedVideoReady() const { return IsCanRequestAds() && IsVarnexRewardAdsReady; }

  void ShowBannerAds(BannerAnchor anchor);
  void HideBannerAds();
  void DestroyBanner();

  void ShowInterstitial();
  void DestroyInterstitial() { interstitial.reset(); }
  /// An interstitial or else a video, and then the scene; with neither, the scene at once.
  void ShowInterstitialAds(std::string nextScene);
  void ShowSpecialVideo(std::string nextScene);

  void ShowRewardedAd();
  void ShowNonRewardedVideoAd() { ShowVideo(VideoPlacement); }
  void ShowRewardedVideoAd() { ShowVideo(RewardedVideoPlacement); }
  /// Call it after showing a placement with a listener of your own.
  void ReloadVarnexAds(const std::string& placementId);

 private:
  struct Banner {
    AdFormat format;
    std::shared_ptr<Advert> view;
    bool wanted = false;
  };

  /// Keeps a second request from replacing an advert that is on its way, or waits to be shown.
  struct RequestGate {
    std::atomic<bool> is_loading = false;
    float requested_at = 0;

    bool Pass();
  };

  void OnCreate() override;
  void OnFrame() override;

  bool MayRequest() const { return IsCanRequestAds() && AdsInitComplete; }
  void RequestFirstAds();
  void RequestBanner(Banner& banner);
  void RequestInterstitial();
  void RequestRewardedAd();
  void OnInterstitialClosed();

  void InitVarnexAds();
  void ShowVideo(const std::string& placement);
  void LoadNextSceneNow();

  Banner bannerViewTop{AdFormat::TopBanner}, bannerViewDown{AdFormat::BottomBanner};
  std::shared_ptr<Advert> interstitial, rewardedAd;
  RequestGate interstitial_gate_, rewarded_gate_;
  std::string NextSceneName;
  bool AdsInitComplete = false;
  bool IsVarnexAdsReady = false;
  bool IsVarnexRewardAdsReady = false;

  // Set on the first network's thread, and cleared by the frame.
  std::atomic<bool> IsInterstitialClosed = false;
  std::atomic<bool> IsRewardAdClosed = false;
};

/// These do nothing without a manager.
void ShowBottomBanner();
void ShowTopBanner();
void HideBanners();

}  // namespace vornly::app
