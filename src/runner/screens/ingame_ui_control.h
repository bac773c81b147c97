#pragma once

#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "runner/pickups/progress_bar.h"

namespace vornly::runner {

class PlayerController;

/// Rounded, halves to even, and padded with zeros.
std::string PaddedNumber(double value, int digits);

/// The road scene's screens: counts distance and coins, speeds the player up, shows banners, and handles the
/// pause, continue and end menus.
class Kelm_IngameUiControl : public Component {
 public:
  static inline Ref<Kelm_IngameUiControl> Static;
  /// The run is over or the continue screen is up: the counters stand still.
  static inline bool isGameEnd = false;

  Ref<Object> HUD, ResumeMenuParent, GameEndMenuParent, continueScreen, unSufficentCoins, loadingParent;
  float inGameDistance = 0;
  int inGameCoinCount = 0;
  float multiplierValue = 0.1f;
  int addSpped = 0;
  Ref<Text> distanceCountText, coinsCountText, multiplierCountText, ProjectileCountText, missionCompletedText,
      powerUpIndicatorText, highestScoreText;
  Ref<Object> magnetIndicator, multiplierIndicator, playerInFlyIndicator, playerInJumpIndicator;
  Ref<ProgressBar> progressBarScript;
  Ref<Animator> moveIndicatorAnim, InGameAnimator, powerIndicatorAnim, highestScoreAnim;
  bool isShowGameEndMenu = false;
  bool isShowAds = false;
  int countinueCount = 1;
  /// The address that "FbLike" opens; the button shows only when it is set.
  std::string FbLikeUrl;

  void ContinueScreen();
  void ShowGameEndMenu();
  void ShowPowerIndicatorAnim();
  void UpdateProjectileCountText(int count);
  void OnButtonClick(std::string_view name);
  void GameEnd();
  void UnsufficeCoins();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void CountDistance();
  void MissionBanner();
  void ShowHighestIndicatorAnim();
  void ContinueWithAdvert();
  void OnRespwan();
  /// Found once, by its tag.
  Ref<PlayerController> Player();
  bool PlayerIsDown();

  Ref<PlayerController> player_;
};

}  // namespace vornly::runner
