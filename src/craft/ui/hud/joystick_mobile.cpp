/*
 * Draws the on-screen stick at the position the mouse controls report, fading it in while steering
 * and out otherwise or in build mode.
 */
#include "craft/ui/hud/joystick_mobile.h"

#include "craft/player/player_controls_mouse.h"
#include "craft/ui/player_ui.h"
#include "craft/ui/the_ui.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {

void JoystickMobile::OnCreate() {
  canvas = object().GetOrAdd<AlphaGroup>();
  canvas->alpha = 0;
  canvas->takes_pointer = false;
}

void JoystickMobile::OnFrame() {
  const PlayerControlsMouse* mouse = PlayerControlsMouse::Get();
  if (!mouse) return;
  const PlayerUI* hud = PlayerUI::GetFirst();
  const bool steering = mouse->IsJoystickActive() && !(hud && hud->IsBuildMode());
  // Alpha changes by 4 a second, so a full fade takes a quarter of a second.
  canvas->alpha = MoveTowards(canvas->alpha, steering ? 1 : 0, 4 * Time::Delta());
  object().Get<Element>()->SetOffset(TheUI::Get()->ScreenPointToCanvasPos(mouse->GetJoystickPos()));
  // A direction of length 1 puts the pin 50 units out, and 0.5 puts it 25 out.
  pin->SetOffset(mouse->GetJoystickDir() * 50.f);
}

}  // namespace vornly::QuarrowEngine
