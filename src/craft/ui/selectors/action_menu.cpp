/*
 * Opens a menu at a given position with one button for each action that can be done now, and
 * passes the chosen one to `OnClickAction`. The buttons are a fixed set, refilled on each `Open`.
 * With a gamepad in use, the visible menu takes the focus and gives it back after an accepted
 * choice.
 */
#include "craft/ui/selectors/action_menu.h"

#include "craft/player/player_controls.h"
#include "craft/player/player_controls_mouse.h"
#include "craft/world/actions/action.h"

namespace vornly::QuarrowEngine {

void ActionSelectorButton::SetButton(const SAction& shown, const std::string& text) {
  // Kept as a pointer, so the action must live as long as the button may be clicked.
  action = &shown;
  title->text = text;
  object().SetActive(true);
}

void ActionSelectorButton::OnFrame() {
  UISlot::OnFrame();
  if (highlight) highlight->SetEnabled(key_hover);
}

void ActionMenu::OnCreate() {
  UISlotPanel::OnCreate();
  animator = object().Get<Animator>();
  object().SetActive(false);
}

void ActionMenu::OnStart() {
  PlayerControlsMouse::Get()->onRightClick.Add(this, [this](Vec3) { Hide(); });
  onClickSlot.Add(this, &ActionMenu::OnClick);
  onPressAccept.Add(this, [this](UISlot* slot) {
    OnClick(slot);
    // Runs after the click; with no earlier panel to return to, nothing keeps the focus.
    prev_panel ? prev_panel->Focus() : UnfocusAll();
  });
  for (auto* event : {&onPressCancel, &onPressUse}) event->Add(this, [this](UISlot*) { OnCancel(); });
}

void ActionMenu::OnFrame() {
  UISlotPanel::OnFrame();
  if (!IsVisible() || IsFocused() || !PlayerControls::IsAnyGamePad()) return;
  // Noted before `Focus` changes it. The early return above keeps a focused menu from noting
  // itself.
  prev_panel = GetFocusedPanel();
  Focus();
}

void ActionMenu::Open(Vec3 position, const std::vector<const SAction*>& actions,
                      const std::function<bool(const SAction&)>& is_possible,
                      const std::function<std::string(const SAction&)>& title_of) {
  HideSlots();
  auto button = slots.begin();
  for (const SAction* action : actions) {
    // Skipped actions use up no button. With 2 buttons and 3 possible actions, the third is left
    // out.
    if (button == slots.end() || action->IsAuto() || !is_possible(*action)) continue;
    static_cast<ActionSelectorButton&>(**button++)
        .SetButton(*action, title_of ? title_of(*action) : action->title);
  }
  object().SetPosition(position);
  if (animator) {
    // A trigger still set from the last `Hide` could otherwise play the closing on a menu that has
    // just opened.
    animator->ResetTrigger("Hide");
    animator->Rebind(animator->graph);
  }
  selection_index = 0;
  Show();
}

void ActionMenu::Hide(bool instant) {
  if (!IsVisible()) return;
  UISlotPanel::Hide(instant);
  if (animator) animator->SetTrigger("Hide");
}

std::optional<Rect> ActionMenu::GetButtonsRect() const {
  // Stays empty when no button is active, so callers get no area instead of one of zero size.
  std::optional<Rect> shown;
  for (UISlot* button : slots) {
    if (!button || !button->object().active()) continue;
    const Rect at = button->object().Get<Element>()->ScreenRect();
    shown = shown ? shown->Union(at) : at;
  }
  return shown;
}

void ActionMenu::OnClick(UISlot* slot) {
  const SAction* action = static_cast<ActionSelectorButton*>(slot)->GetAction();
  if (action && IsVisible()) OnClickAction(*action);
}

}  // namespace vornly::QuarrowEngine
