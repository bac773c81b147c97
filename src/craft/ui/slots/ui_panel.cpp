/*
 * Fades a panel by moving its alpha a little each frame toward the state in `visible`, which
 * itself flips at once. `Show` switches the object on before the fade, while after `Hide` it is
 * `OnFrame` that switches it off, once the alpha is nearly 0.
 */
#include "craft/ui/slots/ui_panel.h"

#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {

void UIPanel::OnCreate() {
  canvas_group = object().GetOrAdd<AlphaGroup>();
  canvas_group->alpha = 0;
  canvas_group->interactable = false;
}

void UIPanel::OnFrame() {
  // At a speed of 4 a full fade takes a quarter of a second.
  canvas_group->alpha =
      Clamp01(canvas_group->alpha + (visible ? display_speed : -display_speed) * Time::Delta());
  if (!visible && canvas_group->alpha < 0.01f) object().SetActive(false);
}

void UIPanel::Show(bool instant) {
  object().SetActive(true);
  SetState(true, instant);
  onShow();
}

void UIPanel::Hide(bool instant) {
  SetState(false, instant);
  onHide();
}

void UIPanel::SetState(bool shown, bool instant) {
  visible = shown;
  if (!canvas_group) return;
  // What is fading away must not be pressed a second time.
  canvas_group->interactable = shown;
  // Even an instant hide leaves the object active until the next `OnFrame`.
  if (instant || display_speed < 0.01f) canvas_group->alpha = shown ? 1 : 0;
}

void UIPanel::SetVisible(bool visi) {
  if (visi != visible) Toggle();
}

}  // namespace vornly::QuarrowEngine
