#pragma once

#include <string_view>

#include "app/talk/ui_mixer.h"

namespace vornly::app {

/// A pet scene's controller: its buttons call these.
class UIMainScene : public Component {
 public:
  Ref<Object> TalkingPanel, RatePanel;
  Ref<UIMixer> MixSet;

  void SmallGames();
  void RunnerGames();
  void ChangeScene(std::string_view sceneName);

  void ShowRatePanel();
  void CloseRatePanel();
  void Rate();

 private:
  void OnStart() override;
};

}  // namespace vornly::app
