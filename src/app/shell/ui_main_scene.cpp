#include "app/shell/ui_main_scene.h"

#include "app/ads/mobile_ads_manager.h"
#include "app/shell/fade_in.h"
#include "app/shell/player_prefs_key.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "services/store/store.h"

namespace vornly::app {
namespace {

void PrepareToLeave() {
  HideBanners();
  PlayerPrefsKey::BeforeScene = Scenes::ActiveName();
}

}  // namespace

void UIMainScene::OnStart() {
  MixSet->Init();
  ShowBottomBanner();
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
  FadeIn::Instance->StartFadeIn(1.5f, false);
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
  CloseRatePanel();
  OpenLink(StoreLink(Application::kIdentifier));
}

}  // namespace vornly::app
