/*
 * Walks a new player through four swipes and a throw, then brings back the hud. OnEnable either
 * ends the lesson at once or shows the first hint; OnFrame then moves one step at a time through a
 * table, and ActivateCountDown closes the lesson and disables the component. Swipes and the final
 * throw are read from flags on the shared InputController.
 */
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
  // The count is raised below, so stored values 0 and 1 teach, and 2 or more skips.
  if (Prefs::Get("tutorials") > 1) {
    Say("");
    ActivateCountDown();
    return;
  }
  showTuto = true;
  Show(hud, false);
  Show(swipeLeft_Obj, true);
  Say("Swipe to Move");
  step = 0;
  Prefs::Add("tutorials", 1);
}

void Tutorials::OnFrame() {
  struct Step {
    Key key;
    bool InputController::*swipe;
    Ref<Object> Tutorials::*done, Tutorials::*next;  // the hint to hide, and the one to show
    const char* then;
  };
  static const Step kSteps[] = {
      {Key::Left, &InputController::swipeLeft, &Tutorials::swipeLeft_Obj, &Tutorials::swiperight_Obj,
       "Swipe to Move"},
      {Key::Right, &InputController::swipeRight, &Tutorials::swiperight_Obj, &Tutorials::swipeUp_Obj,
       "Swipe up to Jump"},
      {Key::Up, &InputController::swipeUp, &Tutorials::swipeUp_Obj, &Tutorials::swipeDown_Obj,
       "Swipe Down to Roll"},
      {Key::Down, &InputController::swipeDown, &Tutorials::swipeDown_Obj, &Tutorials::throw_Obj,
       "Single Tap to throw Ball"},
  };
  InputController* input = InputController::Static.get();
  if (!showTuto || !input) return;
  // Steps 0 to 3 index the table and 4 waits for the throw: at step 3 a down swipe shows throw_Obj
  // and makes step 4.
  if (step < 4) {
    const Step& now = kSteps[step];
    if (!Input::WasPressed(now.key) && !(input->*now.swipe)) return;
    Show(this->*now.done, false);
    Show(this->*now.next, true);
    input->*now.swipe = false;
    Say(now.then);
    if (++step == 4) input->stopTutorial = false;  // only a throw from now on ends it
  } else if (input->stopTutorial) {
    Say("");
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
