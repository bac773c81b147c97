#pragma once

#include "engine/ui/text.h"

namespace vornly::runner {

/// The first two runs of an installation teach the moves before the countdown.
class Tutorials : public Component {
 public:
  Ref<Text> swipeInfo;
  Ref<Object> tutorialParent, hud;
  Ref<Object> swipeLeft_Obj, swiperight_Obj, swipeUp_Obj, swipeDown_Obj;
  Ref<Object> throw_Obj;  // points at the throw button for the last step
  bool showTuto = false;
  /// The move being taught: left, right, up, down, then the throw.
  int step = 0;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void ActivateCountDown();
  void Say(const char* text) {
    if (swipeInfo) swipeInfo->text = text;
  }
};

}  // namespace vornly::runner
