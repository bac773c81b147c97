#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"

namespace vornly::app {

/// The animal choice: one animal on show at a time, and the one chosen is remembered for every scene.
class UISelect : public Component {
 public:
  std::vector<Ref<Object>> Players;  // by `PlayerType`
  Ref<Object> Button_Select;
  Ref<AudioSource> ClickButton;
  /// Shows the name of the animal on show.
  Ref<Text> AnimalName;
  int selectIndex = 0;
  int currentIndex = 0;

  void ClickPrevious();
  void ClickNext();
  void ClickSelect();
  void BackToMain();
  void ShowState(int index);

 private:
  void OnStart() override;
  void Click();
};

}  // namespace vornly::app
