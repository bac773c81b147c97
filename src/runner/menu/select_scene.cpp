/*
 * Runs a map of chapters laid out along z. OnFrame sorts a finished touch into a swipe, which
 * moves the camera one chapter, or a tap, which is ray-cast into the scene. MoveBy changes
 * currentChapter at once and starts the camera routine; when the camera has arrived,
 * UpdateMapState redraws the lock. A chapter opens through a stored key paid for from the coin
 * purse, which the ad gifts add to.
 */
#include "runner/menu/select_scene.h"

#include "app/ads/mobile_ads_manager.h"
#include "app/shell/player_prefs_key.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "runner/core/adverts.h"
#include "runner/core/prefs.h"
#include "runner/core/sound_controller.h"
#include "runner/menu/total_coins.h"

namespace vornly::runner {
namespace {

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

constexpr int kGiftCoins = 50;

}  // namespace

bool SelectScene::IsOpen(int chapter) {
  return chapter == 1 || Prefs::Get(fmt::format("Chapter{}", chapter)) > 0;
}

std::string SelectScene::RoadOf(int chapter) {
  if (chapter == 1) return "Scene_TrainWayRunner_Block";
  if (chapter == 2) return "Scene_OneWayRoadForest";
  return "Scene_OneWayRoad";
}

void SelectScene::OnStart() {
  app::ShowBottomBanner();
  Show(LeftBtn, currentChapter > 1);
  Show(RightBtn, currentChapter < totalChapter);
  UpdateMapState();
}

void SelectScene::OnFrame() {
  if (Time::Scale() == 0) return;
  const bool ready = Adverts::RewardedAdReady() || Adverts::RewardedVideoReady();
  // Compared with the last state, so that SetActive runs on a change and not in each frame.
  if (ready != isShowGift) {
    isShowGift = ready;
    for (const Ref<Object>& gift : GiftVideos) Show(gift, ready);
  }
  if (app::PlayerPrefsKey::IsMouseOverInterface() || moving) return;
  if (Input::WasPressed(MouseButton::Left)) beginPoint = Input::PointerPosition();
  if (Input::WasReleased(MouseButton::Left)) {
    pressendPoint = Input::PointerPosition();
    Decide();
  }
}

void SelectScene::Decide() {
  dis = pressendPoint.x - beginPoint.x;
  const float width = static_cast<float>(Screen::Width());
  // A swipe is a drag of more than 1/240 of the screen width. At 1080 pixels that is 4.5: dragging
  // 5 to the right gives 1200 and goes back a chapter, while 4 gives 960 and counts as a tap.
  if (dis * 240 > width) {
    MoveBy(-1);
  } else if (dis * 240 < -width) {
    MoveBy(+1);
  } else if (Camera* camera = Camera::Main()) {
    const auto hit = Physics::RayCast(camera->ScreenToRay(pressendPoint), 200);
    if (!hit) return;
    if (hit->object().tag == "VideoGift") ShowAdsPanel();
    if (hit->object().tag == "Player") ShowSelectPlayer();
  }
}

// Does not test moving itself; its callers do, since a second routine would take its start from a
// camera still between two chapters.
void SelectScene::MoveBy(int step) {
  const int wanted = currentChapter + step;
  if (wanted < 1 || wanted > totalChapter) return;
  currentChapter = wanted;
  HideLockNotes();
  Show(LeftBtn, currentChapter > 1);
  Show(RightBtn, currentChapter < totalChapter);
  StartRoutine(MoveCamera(step * betweenDistance));
}

void SelectScene::NextScene() {
  if (moving) return;
  PlaySound("Click");
  MoveBy(+1);
}

void SelectScene::PreviousScene() {
  if (moving) return;
  PlaySound("Click");
  MoveBy(-1);
}

Routine SelectScene::MoveCamera(float offset) {
  moving = true;
  Camera* camera = Camera::Main();
  if (!camera) co_return;
  Object& eye = camera->object();
  const Vec3 start = eye.position(), target = start + Vec3{0, 0, offset};
  Show(panda, false);
  float t = 0;
  while (t < 1) {
    // Slow at both ends and fast in the middle: the rate is 0.5 a second at t = 0 and 5.5 at t =
    // 0.5. The 0.55 must stay above 0.5, or the first step would be zero and the loop would not
    // end. The last step may pass 1, which the clamp below cuts off.
    t += (0.55f - std::abs(0.5f - t)) * Time::UnscaledDelta() * 10;
    eye.SetPosition(start + (target - start) * glm::clamp(t, 0.f, 1.f));
    co_await NextFrame();
  }
  moving = false;
  Show(panda, true);
  UpdateMapState();
}

void SelectScene::HideLockNotes() {
  if (lockPanelAnim && lockPanelAnim->live()) lockPanelAnim->SetTrigger("Hide");
  for (const Ref<Object>& note : LockInfo) Show(note, false);
}

void SelectScene::UpdateMapState() {
  const bool open = IsOpen(currentChapter);
  Show(LockPanel, !open);
  for (const Ref<Object>& thing : HideObj) Show(thing, open);
  if (open) return;
  // The notes start at chapter 2, so chapter 3 takes LockInfo[1]. Chapter 1 is open and has
  // returned above; a chapter without a note fails the size test.
  const size_t note = static_cast<size_t>(currentChapter - 2);
  if (note < LockInfo.size()) Show(LockInfo[note], true);
  if (lockPanelAnim) lockPanelAnim->SetTrigger("Show");
}

void SelectScene::GetChapterNumberTouch() {
  app::HideBanners();
  Scenes::LoadAsync(RoadOf(currentChapter));
}

void SelectScene::UnlockChapter(int n) {
  const std::string key = fmt::format("Chapter{}", n);
  if (Prefs::Get(key) != 0) return;
  // Paid for, always: the purse must hold the whole price.
  if (TotalCoins::SubtractCoins(ChapterPrice(n))) {
    // Written only after the coins are taken. Chapter 2 costs 10000, and a purse of exactly that
    // is enough.
    Settings::SetInt(key, 1);
    UpdateMapState();
  } else {
    Show(unSufficentCoin, true);
  }
}

void SelectScene::CloseUnSufficentCoin() {
  PlaySound("Click");
  Show(unSufficentCoin, false);
}

void SelectScene::PayGift() {
  Show(RewardCoinsMenu, true);
  TotalCoins::AddCoins(kGiftCoins);
}

void SelectScene::ShowAds() {
  Show(AdsPanel, false);
  // The rewarded ad is tried first and pays only when its callback gets true. The video stands in
  // when no such ad is ready; with neither, the panel just closes.
  if (Adverts::RewardedAdReady()) {
    Adverts::ShowRewardedAd(*this, [this](bool paid) {
      if (paid) PayGift();
    });
  } else if (Adverts::RewardedVideoReady()) {
    Adverts::ShowRewardedVideo(*this, [this] { PayGift(); });
  }
}

void SelectScene::ShowAdsPanel() {
  PlaySound("Click");
  Show(AdsPanel, true);
}

void SelectScene::HideAdsPanel() {
  PlaySound("Click");
  Show(AdsPanel, false);
}

void SelectScene::CloseRewardCoinsPanel() {
  PlaySound("Click");
  Show(RewardCoinsMenu, false);
}

void SelectScene::ShowSelectPlayer() {
  PlaySound("Click");
  app::HideBanners();
  Show(selectPlayer, true);
}

void SelectScene::HideSelectPlayer() {
  PlaySound("Click");
  Show(selectPlayer, false);
  // Brings back the banner that ShowSelectPlayer hid.
  app::ShowBottomBanner();
}

void SelectScene::BackMainScene() {
  app::HideBanners();
  Scenes::Load("LoadingSceneBack");
}

}  // namespace vornly::runner
