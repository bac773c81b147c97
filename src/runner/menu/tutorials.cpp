#include "runner/menu/tutorials.h"

#include "engine/input/input.h"
#include "runner/control/input_controller.h"
#include "runner/core/prefs.h"

namespace vornly::runner {
namespace {

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void Tutorials::OnEnable() {
  Show(tutorialParent, true);
  if (Prefs::Get("tutorials") > 1) {
    Say("");
    ActivateCountDown();
    return;
  }
  showTuto = true;
  Show(hud, false);
  Show(swipeLeft_Obj, true);
  Say("Swipe to Move");
  swipeLeft = true;
  Prefs::Add("tutorials", 1);
}

void Tutorials::OnFrame() {
  InputController* input = InputController::Static.get();
  if (!showTuto || !input) return;
  if (swipeLeft) {
    if (!Input::WasPressed(Key::Left) && !input->swipeLeft) return;
    Show(swipeLeft_Obj, false);
    Show(swiperight_Obj, true);
    input->swipeLeft = false;
    Say("Swipe to Move");
    swipeLeft = false;
    swipeRight = true;
  } else if (swipeRight) {
    if (!Input::WasPressed(Key::Right) && !input->swipeRight) return;
    Show(swipeUp_Obj, true);
    Show(swiperight_Obj, false);
    input->swipeRight = false;
    Say("Swipe up to Jump");
    swipeRight = false;
    swipeUp = true;
  } else if (swipeUp) {
    if (!Input::WasPressed(Key::Up) && !input->swipeUp) return;
    Show(swipeDown_Obj, true);
    Show(swipeUp_Obj, false);
    input->swipeUp = false;
    Say("Swipe Down to Roll");
    swipeUp = false;
    swipeDown = true;
  } else if (swipeDown) {
    if (!Input::WasPressed(Key::Down) && !input->swipeDown) return;
    Show(swipeDown_Obj, false);
    input->swipeDown = false;
    Say("Single Tap to throw Ball");
    swipeDown = false;
    doubleTap = true;
    input->stopTutorial = false;
  } else if (doubleTap && input->stopTutorial) {
    Say("");
    doubleTap = false;
    ActivateCountDown();
  }
}

void Tutorials::ActivateCountDown() {
  showTuto = false;
  Show(hud, true);
  Show(tutorialParent, false);
  SetEnabled(false);
}

}  // namespace vornly::runner
