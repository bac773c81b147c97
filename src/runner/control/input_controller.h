#pragma once

#include "engine/scene/object.h"

namespace vornly::runner {

class PlayerController;

/// Turns swipes, taps, keys and on-screen buttons into the player's commands.
class InputController : public Component {
 public:
  static inline Ref<InputController> Static;

  Ref<PlayerController> playerScript;
  bool isJump = false, isDown = false, isLeft = false, isRight = false;
  Vec2 swipe_Initial{}, swipe_Final{};
  float angle = 0, swipe_Distance = 0;
  int toucheCount = 0;  // 0 idle, 1 tracking, -1 a swipe was taken until the finger lifts
  bool swipeUp = false, swipeDown = false, swipeLeft = false, swipeRight = false;
  float tSensitivity = 15;
  Vec2 startMousePosition{};
  bool doubleTap = false;
  bool stopTutorial = false;

  void Down_Button_Action_Perfrom(std::string_view name);
  void UP_Button_Action_Perfrom(std::string_view name);
  void ThrowShuriken();
  void RollPlayer();

 private:
  void OnStart() override;
  void OnFrame() override;
  void TrackSwipe();
  bool PlayerCanAct() const;
};

}  // namespace vornly::runner
