#include "craft/world/tooltip_target.h"

#include "craft/player/player_controls_mouse.h"
#include "craft/ui/menus/tooltip_ui.h"
#include "craft/world/objects/s_object.h"

namespace vornly::QuarrowEngine {

void TooltipTarget::WhileHovered() {
  TooltipUI* tooltip = TooltipUI::Get();
  PlayerControlsMouse* mouse = PlayerControlsMouse::Get();
  if (!tooltip || !mouse) return;
  // A new press in the world on the same object asks for its card again.
  if (mouse->IsMouseHold() && tooltip->WasShownFor(select_)) tooltip->ForgetShown();
  if (mouse->IsMovingMouse(0.25f) || tooltip->GetTarget() == select_ || tooltip->WasShownFor(select_)) return;

  const Craftable* kind = type == TooltipTargetType::Automatic ? object().Get<Craftable>() : nullptr;
  if (kind && kind->GetData()) {
    tooltip->Set(*select_, *kind->GetData());
  } else if (!title.empty() || !text.empty()) {  // a blank card would say nothing
    tooltip->Set(*select_, title, text, icon);
  }
}

}  // namespace vornly::QuarrowEngine
