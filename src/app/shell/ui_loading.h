#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace vornly::app {

/// Loads a scene behind a progress bar, and shows an interstitial before it when one is ready.
class UILoading : public Component {
 public:
  Ref<Image> LoadingImage;
  float ProgressBarSpeed = 2;  // bars a second
  Orientation CurrentOrientation = Orientation::Portrait;
  std::string _sceneToLoad = "MainScene";  // which stands for whichever pet scene was left
  bool CanShowAds = true;

  void LoadingSetup() { LoadingImage->fill_amount = 0; }
  static float Approach(float from, float to, float amount) { return MoveTowards(from, to, amount); }

 private:
  void OnStart() override;
  void OnFrame() override;

  Routine Load();
  void OnInterstitialClosed();

  std::shared_ptr<SceneLoad> _asyncOperation;
  float _fillTarget = 0;
  bool IsShowAds = false;
};

}  // namespace vornly::app
