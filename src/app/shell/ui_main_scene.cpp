/*
 * Switches a pet scene between talking and walking, opens panels over it and leaves it for other
 * scenes. A switch has two halves: the Go method starts a fade and hides the old controls at once,
 * and after kFadeTime the Enter method changes the cameras, colliders, input and CurrentState.
 * ShowMore leaves CurrentState alone, so CloseMorePanel can read from it which mode to restore.
 * SmallGames, RunnerGames and ChangeScene go through PrepareToLeave before they load.
 */
#include "app/shell/ui_main_scene.h"

#include "app/ads/mobile_ads_manager.h"
#include "app/shell/audio_manager.h"
#include "app/shell/fade_in.h"
#include "app/shell/player_prefs_key.h"
#include "app/talk/repeat_state_machine.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "services/store/store.h"
#include "services/touch_controls/touch_controls.h"

namespace vornly::app {
namespace {

void PrepareToLeave() {
  HideBanners();
  // The name has to be taken before a load starts, while the pet scene is still the active one.
  PlayerPrefsKey::BeforeScene = Scenes::ActiveName();
}

}  // namespace

void UIMainScene::OnStart() {
  if (!PlayerMove) PlayerMove = FindInScene<CharacterMoveController>();
  if (!PlayerControl) PlayerControl = FindInScene<PlayerAniController>();
  if (!vcam) vcam = FindInScene<MixingCamera>();
  if (!FriendsSet) FriendsSet = object().Get<UINewFriends>();
  if (PlayerColliders.empty() && PlayerControl)
    PlayerColliders = PlayerControl->object().GetAllInChildren<Collider>(Search::All);
  CurrentState = PlayerState::Talking;
  TouchControls::SetEnabled(false);
  MixSet->Init();
  ShowBottomBanner();
}

void UIMainScene::Fade() {
  if (FadeIn::Instance) FadeIn::Instance->StartFadeIn(kFadeTime, true);
  HideBanners();
}

void UIMainScene::GoWalkState() {
  Fade();
  if (TalkingPanel) TalkingPanel->SetActive(false);
  if (FriendsSet) FriendsSet->ShowFriends();
  Schedule("ChangeState", kFadeTime, [this] { EnterWalkState(); });
}

void UIMainScene::EnterWalkState() {
  if (vcam) vcam->SetWeights(0, 20);
  SetColliderState(false);
  if (PlayerMove) PlayerMove->SetEnabled(true);
  if (PlayerControl) {
    PlayerControl->isMove = true;
    // Stop holds against later reactions, since SetCurrentState lets only Restart out of it;
    // EnterTalkingState sends that.
    if (PlayerControl->repeatSet) PlayerControl->repeatSet->SetCurrentState(RepeatStates::Stop);
  }
  TouchControls::SetEnabled(true);
  if (MovePanel) MovePanel->SetActive(true);
  CurrentState = PlayerState::Walking;
  if (AudioManager::Instance) AudioManager::Instance->UnMuteAllAudio();
  if (CameraSet2 && PlayerMove) CameraSet2->Track(&PlayerMove->object());
  ShowTopBanner();
}

void UIMainScene::GoTalkingState() {
  Fade();
  if (MovePanel) MovePanel->SetActive(false);
  if (FriendsSet) FriendsSet->HideFriends();
  if (AudioManager::Instance) AudioManager::Instance->MuteAllAudio();
  Schedule("ChangeState", kFadeTime, [this] { EnterTalkingState(); });
}

void UIMainScene::EnterTalkingState() {
  if (vcam) vcam->SetWeights(20, 0);
  if (PlayerMove) PlayerMove->SetEnabled(false);
  if (PlayerControl) {
    PlayerControl->isMove = false;
    if (PlayerControl->repeatSet) PlayerControl->repeatSet->SetCurrentState(RepeatStates::Restart);
  }
  SetColliderState(true);
  TouchControls::SetEnabled(false);
  if (TalkingPanel) TalkingPanel->SetActive(true);
  CurrentState = PlayerState::Talking;
  if (CameraSet1 && PlayerControl) {
    Object& pet = PlayerControl->object();
    CameraSet1->follow = pet.FindDescendant("FollowTarget");
    CameraSet1->look_at = pet;
  }
  ShowBottomBanner();
}

void UIMainScene::ShowMore() {
  // The banner stays: only the mode switches take it down.
  if (FadeIn::Instance) FadeIn::Instance->StartFadeIn(kFadeTime, true);
  if (MovePanel) MovePanel->SetActive(false);
  if (TalkingPanel) TalkingPanel->SetActive(false);
  if (PlayerMove) PlayerMove->SetEnabled(false);
  if (PlayerControl) {
    // Set even when the pet was talking, so that touches are ignored while the panel is up.
    // Closing leads to an Enter method that sets it anew.
    PlayerControl->isMove = true;
    if (PlayerControl->repeatSet) PlayerControl->repeatSet->SetCurrentState(RepeatStates::Stop);
  }
  TouchControls::SetEnabled(false);
  Schedule("ChangeState", kFadeTime, [this] {
    if (vcam) vcam->SetWeights(20, 0);
    if (MorePanel) MorePanel->SetActive(true);
    SetRenderState(false);
    if (AudioManager::Instance) AudioManager::Instance->UnMuteAllAudio();
  });
}

void UIMainScene::CloseMorePanel() {
  if (MorePanel) MorePanel->SetActive(false);
  SetRenderState(true);
  PlayerPrefsKey::MoreCloseTime = Time::Now();
  // The whole switch runs again although the mode is the same, because ShowMore took down its
  // panel, input, voice state and camera weights.
  if (CurrentState == PlayerState::Walking) {
    GoWalkState();
  } else {
    GoTalkingState();
  }
}

void UIMainScene::SetRenderState(bool shown) {
  if (!PlayerControl) return;
  // The renderers are listed afresh on each call, so ones added to the pet since the last call are
  // covered too.
  for (const Ref<Renderer>& renderer : PlayerControl->object().GetAllInChildren<Renderer>(Search::All)) {
    if (renderer->object().layer() != kPlayerAniLayer) renderer->SetEnabled(shown);
  }
}

void UIMainScene::SetColliderState(bool on) {
  for (const Ref<Collider>& collider : PlayerColliders) {
    if (collider && collider->object().layer() == kPlayerAniLayer) collider->SetEnabled(on);
  }
}

void UIMainScene::SmallGames() {
  PrepareToLeave();
  Scenes::Load("PuzzleMenu");
}

void UIMainScene::RunnerGames() {
  PrepareToLeave();
  Scenes::Load("SelectScene");
}

void UIMainScene::ChangeScene(std::string_view sceneName) {
  PrepareToLeave();
  // The load runs in the background, so the fade can play meanwhile; the two game menus load
  // directly.
  if (FadeIn::Instance) FadeIn::Instance->StartFadeIn(1.5f, false);
  Scenes::LoadAsync(sceneName);
}

void UIMainScene::ShowRatePanel() {
  Time::SetScale(0);
  RatePanel->SetActive(true);
}

void UIMainScene::CloseRatePanel() {
  Time::SetScale(1);
  RatePanel->SetActive(false);
}

void UIMainScene::Rate() {
  // Closing the panel first puts the time scale back to 1 before the link opens.
  CloseRatePanel();
  OpenLink(StoreLink(Application::kIdentifier));
}

}  // namespace vornly::app
