/*
 * Runs the same advert scenarios under four modes of the ads service: adverts served, none
 * available, failing, and switched off. The mode is put into the options before launch, and Serves
 * tells whether an advert should be seen. Whatever the mode, scene changes must still arrive, so a
 * missing advert never strands the player. A separate test checks the blocked dates.
 */
#include "app/ads/mobile_ads_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "plays/play_test.h"

namespace vornly::testing {
namespace {

using app::MobileAdsManager;

// Names are picked by the run's index, so their order must match the list of modes at the
// instantiation.
constexpr const char* kModeNames[] = {"Fill", "Empty", "Fail", "Off"};

class AdvertsTest : public PlayTest, public ::testing::WithParamInterface<AdsMode> {
 protected:
  AdvertsTest() { options.game.ads = GetParam(); }
  static bool Serves() { return GetParam() == AdsMode::Fill; }
  static MobileAdsManager& Ads() { return *MobileAdsManager::Instance; }
  bool Arrives(std::string_view scene, float seconds) {
    return Until([scene] { return Scenes::ActiveName() == scene; }, seconds);
  }
};

TEST_P(AdvertsTest, ThreadedLoadingAlwaysArrives) {
  Launch();
  ASSERT_TRUE(Arrives("MainScene", 3));
  Wait(1);
  EXPECT_EQ(IsActive("Banner"), Serves());

  Scenes::Load("LoadingSceneBack");
  Wait(1.5f);
  ASSERT_EQ(IsActive("AdCard"), Serves());
  if (Serves()) Tap("CloseAd");
  EXPECT_TRUE(Arrives("MainScene", 0.2f));
}

TEST_P(AdvertsTest, AVideoLeadsToItsSceneOnceAndOnlyAWatchedRewardPays) {
  options.game.engine.validate = true;
  Launch("MainScene");
  // In this mode there is no manager instance, so the test ends before Ads would dereference it.
  if (GetParam() == AdsMode::Off) {
    EXPECT_FALSE(MobileAdsManager::Instance);
    return;
  }
  Wait(1);

  Ads().DestroyInterstitial();
  Ads().ShowInterstitialAds("StartScene");
  EXPECT_EQ(IsActive("AdVideo"), Serves());
  driver->Shot();
  // Game time stands still exactly when a video is showing.
  EXPECT_EQ(Time::Delta() == 0, Serves());
  ASSERT_TRUE(Arrives("StartScene", 3.2f));
  ASSERT_TRUE(Arrives("MainScene", 3));

  Ads().ShowNonRewardedVideoAd();
  // This video names no scene, so the full five seconds must pass without a move to StartScene.
  EXPECT_FALSE(Arrives("StartScene", 5));

  int closes = 0;
  Ads().RewardAdClosed.Add(nullptr, [&] { ++closes; });
  // The watched round comes first, so the second also shows that an earlier reward does not carry
  // over to an advert closed early.
  for (bool watches : {true, false}) {
    Ads().ShowRewardedAd();
    if (Serves() && !watches) Tap("CloseAd");
    Wait(4);
    EXPECT_EQ(Ads().IsRewardFinished, Serves() && watches);
  }
  // Fill and Fail report one closing per round, 2 in all, while Empty reports none.
  EXPECT_EQ(closes, GetParam() == AdsMode::Empty ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(, AdvertsTest,
                         ::testing::Values(AdsMode::Fill, AdsMode::Empty, AdsMode::Fail, AdsMode::Off),
                         [](const auto& run) { return kModeNames[run.index]; });

TEST(AdvertDateTest, FiveDaysAreBlocked) {
  using namespace std::chrono_literals;
  // Both sides of each end are tried: the 17th and 23rd are free, the 18th and 22nd blocked.
  EXPECT_FALSE(MobileAdsManager::IsBlockedDate(2022y / 2 / 17) ||
               MobileAdsManager::IsBlockedDate(2022y / 2 / 23));
  EXPECT_TRUE(MobileAdsManager::IsBlockedDate(2022y / 2 / 18) &&
              MobileAdsManager::IsBlockedDate(2022y / 2 / 22));
}

}  // namespace
}  // namespace vornly::testing
