/*
 * Drives the road scene's HUD and its menus. While time runs, isGameEnd is clear and the player is
 * up, each frame announces finished missions, refreshes the coin and multiplier texts and adds
 * distance, which in turn speeds the player up. ContinueScreen sets isGameEnd and so freezes the
 * counters; OnRespwan clears it, while GameEnd opens the end menu once the clock animation
 * finishes or "Okay" is pressed. Button presses arrive by name in OnButtonClick, which the Escape
 * key also uses.
 */
#include "runner/screens/ingame_ui_control.h"

#include "app/ads/mobile_ads_manager.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "runner/core/adverts.h"
#include "runner/core/game_data.h"
#include "runner/core/prefs.h"
#include "runner/core/sound_controller.h"
#include "runner/core/tags.h"
#include "runner/menu/total_coins.h"
#include "runner/pickups/coin_control.h"
#include "runner/player/player_controller.h"
#include "runner/track/game_controller.h"
#include "services/store/store.h"

namespace vornly::runner {
namespace {

// A banner is due when its counter is at zero or below while its flag is 1; showing it moves the
// flag to 2.
struct Banner {
  const char *counter, *flag, *message;
};

constexpr Banner kBanners[] = {
    {"MissionCoinsCount", "CollectCoins", "Collect Coins Completed"},
    {"MissionFlyPowerCount", "FlyPower", "Collect JetPack Power Completed"},
    {"Mission2XPowerCount", "2XPower", "Collect Coin Multiplier Power Completed"},
    {"MissionJumpPowerCount", "JumpPower", "Collect Extra Jump Power Completed"},
    {"MissionRoll/SlideCount", "Roll/Slide", "Slide and Roll Completed"},
    {"MissionDestroyBarrelCount", "Barrel", "Destroy Barrels Completed"},
    {"MissionDestroyPotsCount", "Pots", "Destroy Pots Completed"},
    {"MissionJumpCount", "JumpCount", "Jump Completed"},
    // The magnet tasks keep a flag of their own, apart from the shop's magnet level.
    {"MissionMagnetPowerCount", "MagnerPower", "Collect Magnet Power Completed"},
};

void SetActive(const Ref<Object>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(const Ref<Text>& text, std::string value) {
  if (text) text->text = std::move(value);
}

/// Halves go to the even neighbour.
long long RoundHalfEven(double value) { return std::llrint(value); }

}  // namespace

// The width is a minimum: 41.6 with 6 digits gives 000042, and a longer number is not cut.
std::string PaddedNumber(double value, int digits) {
  return fmt::format("{:0{}}", RoundHalfEven(value), digits);
}

void Kelm_IngameUiControl::OnEnable() {
  coinControl::isONMagetPower = false;
  for (const Ref<Object>& coin : FindAllWithTag(kCoinTag)) {
    if (auto* control = coin->Get<coinControl>()) control->resetSize();
  }
  // This flag is static and outlives the component, so without the reset a restarted run would
  // begin with its counters frozen.
  isGameEnd = false;
}

void Kelm_IngameUiControl::OnStart() {
  // The clamp keeps a negative saved count from running the distance backwards and caps it at
  // 1048576.
  multiplierValue = static_cast<float>(std::clamp(Prefs::Get("MultiplierCount_Ingame", 1), 0, 1 << 20));
  Schedule("ShowHighestIndicatorAnim", 2, [this] { ShowHighestIndicatorAnim(); });
  Static = *this;
  if (!progressBarScript) {
    if (Object* screen = FindObject("IngameUI")) progressBarScript = screen->Get<ProgressBar>();
  }
  if (GameController::Static) UpdateProjectileCountText(GameController::Static->TotalProjectileCount);
}

// An empty result is not final: each call searches again until the player is found, so callers
// must cope with null.
Ref<PlayerController> Kelm_IngameUiControl::Player() {
  if (!player_) {
    Object* player = FindWithTag(kPlayerTag);
    player_ = player ? player->Get<PlayerController>() : nullptr;
  }
  return player_;
}

// A missing player counts as not down, so the counters run on without one.
bool Kelm_IngameUiControl::PlayerIsDown() {
  const Ref<PlayerController> player = Player();
  return player &&
         (player->CurrentState == PlayerStates::PlayerDead || player->CurrentState == PlayerStates::Idle);
}

void Kelm_IngameUiControl::OnFrame() {
  // The counters stand still whenever the player is down, whichever menu is up.
  if (!isGameEnd && Time::Scale() != 0 && !PlayerIsDown()) {
    MissionBanner();
    SetText(coinsCountText, PaddedNumber(inGameCoinCount, 3));
    SetText(multiplierCountText, fmt::format("x {}", multiplierValue));
    CountDistance();
  }
  // GameEnd sets isShowGameEndMenu, so an animator that stays in "finish" opens the menu once.
  // Requiring isGameEnd keeps a clock that finishes after a respawn from opening it.
  if (InGameAnimator && InGameAnimator->IsIn("finish") && isGameEnd && !isShowGameEndMenu) GameEnd();
  if (Input::WasReleased(Key::Escape)) {
    Log::Info("Escaped pressed ");
    // The time scale decides the action, so Escape toggles between pausing and resuming.
    OnButtonClick(Time::Scale() == 0 ? "Resume" : "Pause");
  }
}

void Kelm_IngameUiControl::CountDistance() {
  // The gain is per frame: at normal time scale a multiplier of 2 adds 2.
  inGameDistance += multiplierValue * Time::Scale();
  SetText(distanceCountText, PaddedNumber(inGameDistance, 6));
  // The threshold moves up by 1000 with each step. Passing 1000 raises addSpped to 1 and passes
  // 0.1 to the player; passing 2000 raises it to 2 and passes 0.2. At most one step is taken per
  // frame.
  if (inGameDistance > 1000.f * addSpped + 1000) {
    ++addSpped;
    if (const Ref<PlayerController> player = Player()) player->addSpeed(addSpped * 0.1f);
  }
}

void Kelm_IngameUiControl::MissionBanner() {
  // Table order is priority, since the loop returns after the first banner that is due.
  for (const Banner& banner : kBanners) {
    if (Prefs::Get(banner.counter) > 0 || Prefs::Get(banner.flag) != 1) continue;
    SetText(missionCompletedText, banner.message);
    if (moveIndicatorAnim) moveIndicatorAnim->SetTrigger("NewPosition");
    Schedule("MissionIndicatorMove_Start", 4, [this] {
      if (moveIndicatorAnim) moveIndicatorAnim->SetTrigger("Previous");
    });
    // Without this the same banner would be due again on the next frame and restart its animation.
    Settings::SetInt(banner.flag, 2);
    return;
  }
}

void Kelm_IngameUiControl::ShowPowerIndicatorAnim() {
  if (!powerIndicatorAnim) return;
  powerIndicatorAnim->SetTrigger("ShowPowerUp");
  Schedule("HidePowerUps", 3, [this] {
    if (powerIndicatorAnim && powerIndicatorAnim->live()) powerIndicatorAnim->SetTrigger("HidePowerUps");
  });
}

void Kelm_IngameUiControl::ShowHighestIndicatorAnim() {
  if (!highestScoreAnim || !highestScoreAnim->live()) return;
  highestScoreAnim->SetTrigger("ShowHighestScore");
  SetText(highestScoreText, fmt::format("{}", RoundHalfEven(Settings::GetFloat("BestDistance", 0))));
  Schedule("HideHighestScore", 3, [this] {
    if (highestScoreAnim) highestScoreAnim->SetTrigger("HideHighestScore");
  });
}

void Kelm_IngameUiControl::UpdateProjectileCountText(int count) {
  SetText(ProjectileCountText, fmt::format("{}", count));
}

void Kelm_IngameUiControl::ContinueScreen() {
  Log::Info("-----ContinueScreen-------");
  // Stops the counters and also arms the check in OnFrame that opens the end menu when the clock
  // runs out.
  isGameEnd = true;
  if (InGameAnimator) InGameAnimator->SetTrigger("ClockAnim");
  SetActive(continueScreen, true);
  SetActive(HUD, false);
  ++countinueCount;
}

void Kelm_IngameUiControl::ShowGameEndMenu() {
  isGameEnd = true;
  app::ShowBottomBanner();
  SetActive(GameEndMenuParent, true);
  SetActive(HUD, false);
}

void Kelm_IngameUiControl::GameEnd() {
  isShowGameEndMenu = true;
  app::ShowBottomBanner();
  SetActive(GameEndMenuParent, true);
  SetActive(HUD, false);
  SetActive(continueScreen, false);
  SetActive(unSufficentCoins, false);
}

void Kelm_IngameUiControl::UnsufficeCoins() {
  SetActive(continueScreen, false);
  SetActive(unSufficentCoins, true);
}

// The shared end of the ways to continue, by coins or by advert. It works without a player too:
// the screens still switch back and the counters are released.
void Kelm_IngameUiControl::OnRespwan() {
  if (const Ref<PlayerController> player = Player()) {
    player->RespwanPlayer();
    if (player->playerAnimator) player->playerAnimator->object().SetLocalPosition(kZero);
  }
  SetActive(continueScreen, false);
  isGameEnd = false;
  SetActive(HUD, true);
}

// Tries the rewarded video first, then the rewarded ad. With neither ready the player goes on at
// once, and isShowAds stays as it was.
void Kelm_IngameUiControl::ContinueWithAdvert() {
  if (Adverts::RewardedVideoReady()) {
    // With the flag clear, a clock animation that finishes during the video cannot open the end
    // menu behind it.
    isGameEnd = false;
    Adverts::ShowRewardedVideo(
        *this,
        [this] {
          isShowAds = true;
          OnRespwan();
        },
        [this] { isGameEnd = true; });  // a skip leaves the continue screen up, with the counters still
  } else if (Adverts::RewardedAdReady()) {
    isGameEnd = false;
    Adverts::ShowRewardedAd(*this, [this](bool) {
      isShowAds = true;
      OnRespwan();
    });
  } else {
    OnRespwan();
  }
}

// Names that match no branch do nothing. Pause and Resume undo each other, so a change to the time
// scale, HUD, menu or banner in one needs its counterpart in the other.
void Kelm_IngameUiControl::OnButtonClick(std::string_view name) {
  if (name == "Pause") {
    Time::SetScale(0);
    SetActive(HUD, false);
    SetActive(ResumeMenuParent, true);
    app::ShowBottomBanner();
    PlaySound("Click");
  } else if (name == "Resume") {
    Time::SetScale(1);
    app::HideBanners();
    SetActive(ResumeMenuParent, false);
    SetActive(HUD, true);
    PlaySound("Click");
  } else if (name == "Home") {
    app::HideBanners();
    // Home can be chosen from the pause menu, where time stands still, so the scale is restored
    // before leaving the scene.
    Time::SetScale(1);
    SetActive(ResumeMenuParent, false);
    PlaySound("Click");
    Scenes::LoadAsync("SelectScene");
  } else if (name == "Restart") {
    Time::SetScale(1);
    app::HideBanners();
    if (GameEndMenuParent) GameEndMenuParent->SetLocalScale(0);
    SetActive(continueScreen, false);
    SetActive(ResumeMenuParent, false);
    SetActive(loadingParent, true);
    PlaySound("Click");
    // Only a count of exactly 3 asks for an advert, and the video is tried only when no
    // interstitial is ready.
    if (++GameData::restartGameNum == 3) {
      if (Adverts::InterstitialReady()) {
        app::MobileAdsManager::Instance->ShowInterstitial();
      } else if (Adverts::VideoReady()) {
        app::MobileAdsManager::Instance->ShowNonRewardedVideoAd();
      }
    }
    Scenes::LoadAsync(Scenes::ActiveName());
  } else if (name == "Share") {
    Share({.chooser_title = "Share via...",
           .subject = "Share to Friends",
           .text =
               fmt::format("I find a cool Runner Gameo, the link is market://details?id={} . Wish play with "
                           "you.Come join me! ",
                           Application::kIdentifier)});
  } else if (name == "CoinContinue") {
    // Holding exactly the price is enough to continue.
    if (Prefs::Get("TotalCoins") < GameData::Coin_relive) {
      UnsufficeCoins();
    } else {
      if (TotalCoins::Static) TotalCoins::Static->SubtractCoins(GameData::Coin_relive);
      // Marks the run as continued although no advert was shown; the end menu reads this when it
      // counts its turns.
      isShowAds = true;
      OnRespwan();
    }
  } else if (name == "YesBtn") {
    ContinueWithAdvert();
  } else if (name == "Okay") {
    GameEnd();
  } else if (name == "Back") {
    // Too few coins leaves the other ways on: the offer comes back, and its clock runs.
    SetActive(unSufficentCoins, false);
    SetActive(continueScreen, true);
  } else if (name == "FbLike") {
    if (!FbLikeUrl.empty()) OpenLink(FbLikeUrl);
    PlaySound("Click");
  }
}

}  // namespace vornly::runner
