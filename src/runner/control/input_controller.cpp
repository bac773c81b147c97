/*
 * Polls the pointer and keys each frame and turns them into calls on the player or into flags such
 * as isJump and doubleTap. OnStart looks the player up by tag, and without one OnFrame does
 * nothing. TrackSwipe follows a drag through the states of toucheCount, while the on-screen
 * buttons set flags by name. Rolling and throwing also depend on the player's current state.
 */
#include "runner/control/input_controller.h"

#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "runner/core/prefs.h"
#include "runner/core/sound_controller.h"
#include "runner/core/tags.h"
#include "runner/player/player_controller.h"
#include "runner/track/game_controller.h"

namespace vornly::runner {

void InputController::OnStart() {
  Static = *this;
  if (Object* player = FindWithTag(kPlayerTag)) playerScript = player->Get<PlayerController>();
  swipe_Initial = swipe_Final = {};
}

void InputController::OnFrame() {
  if (!playerScript) return;
  if (Input::WasPressed(MouseButton::Left)) startMousePosition = Input::PointerPosition();
  // Moving 6 across and 8 up between press and release is a distance of 10 and still counts as a
  // tap.
  if (Input::WasReleased(MouseButton::Left) && Distance(Input::PointerPosition(), startMousePosition) <= 10)
    doubleTap = true;
  if (Input::WasPressed(Key::Up)) doubleTap = true;
  if (Input::WasPressed(Key::Down)) RollPlayer();
  if (Input::WasPressed(Key::Space)) isJump = true;
  if (Input::WasReleased(Key::Space)) isJump = false;
  if (Input::WasPressed(Key::Right)) playerScript->RightSideMoving();
  if (Input::WasPressed(Key::Left)) playerScript->LeftSideMoving();
  TrackSwipe();
}

void InputController::TrackSwipe() {
  if (Input::WasPressed(MouseButton::Left) && toucheCount == 0) {
    swipe_Initial = swipe_Final = Input::PointerPosition();
    toucheCount = 1;
  }
  if (toucheCount == 1) {
    if (Input::IsHeld(MouseButton::Left) || Input::WasReleased(MouseButton::Left))
      swipe_Final = Input::PointerPosition();
    const Vec2 d = swipe_Final - swipe_Initial;
    // A slope rather than an angle: a size above 1 is steeper than the diagonal. With no x
    // movement, signed infinity stands in for the division. A drag of (30, -60) gives -2, so it
    // goes to the roll branch.
    angle = d.x != 0 ? d.y / d.x : std::copysign(std::numeric_limits<float>::infinity(), d.y);
    swipe_Distance = Length(d);
    // On a screen 1080 wide, a sensitivity of 15 asks for more than 72 units. The swipe acts as
    // soon as it passes that, without waiting for the release.
    if (swipe_Distance > Screen::Width() / tSensitivity) {
      toucheCount = -1;
      if (d.y > 0 && std::abs(angle) > 1) {
        swipeUp = isJump = true;
      } else if (d.x > 0 && std::abs(angle) < 1) {
        swipeRight = true;
        playerScript->RightSideMoving();
      } else if (d.x < 0 && std::abs(angle) < 1) {
        swipeLeft = true;
        playerScript->LeftSideMoving();
      } else if (d.y < 0 && std::abs(angle) > 1) {
        swipeDown = true;
        RollPlayer();
      } else {
        toucheCount = 0;  // exactly diagonal: start again
      }
    }
  }
  // Comes last so that the frame of the release can still complete a swipe above.
  if (Input::WasReleased(MouseButton::Left)) toucheCount = 0;
}

bool InputController::PlayerCanAct() const {
  return playerScript->CurrentState == PlayerStates::PlayerAlive ||
         playerScript->CurrentState == PlayerStates::powerJump;
}

void InputController::RollPlayer() {
  if (!playerScript || !PlayerCanAct()) return;
  // Counted after the check, so a roll that the player's state refuses does not advance the
  // mission.
  Prefs::CountDown("MissionRoll/SlideCount");
  playerScript->Slide_Roll();
  isDown = false;
}

void InputController::ThrowShuriken() {
  // Set before the checks, so even a refused throw sets it.
  stopTutorial = true;
  if (!playerScript || !PlayerCanAct() || !GameController::Static) return;
  // Only a ball that flies is heard.
  if (GameController::Static->GenerateWeapon()) PlaySound("Shuriken");
}

void InputController::Down_Button_Action_Perfrom(std::string_view name) {
  if (name == "Left") isLeft = true;
  if (name == "Right") isRight = true;
  if (name == "Jump") isJump = true;
  if (name == "Down") isDown = true;
}

void InputController::UP_Button_Action_Perfrom(std::string_view name) {
  if (name == "Jump") isJump = false;
  if (name == "Down") isDown = false;
}

}  // namespace vornly::runner
