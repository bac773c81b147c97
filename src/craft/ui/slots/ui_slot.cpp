/*
 * Turns raw pointer and key input on one cell into events: click, double click, long click, right
 * click, drag and digit. A press arms both the long click and the drag, and whichever comes first
 * disarms the other. The timers advance in `OnFrame`, while the pointer callbacks change the
 * flags.
 */
#include "craft/ui/slots/ui_slot.h"

#include "craft/player/player_controls_mouse.h"
#include "craft/ui/slots/ui_slot_panel.h"
#include "craft/ui/the_ui.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kDoubleClickTime = 0.3f;
constexpr float kLongClickTime = 0.5f;
constexpr float kDropRange = 50;

Registry<UISlot> slot_list;

}  // namespace

UISlot* UISlot::GetDrag() { return slot_list.Find(std::mem_fn(&UISlot::IsDrag)); }

UISlot* UISlot::GetNearestActive(Vec2 anchor_pos, float range) {
  UISlot* nearest = nullptr;
  for (UISlot& slot : slot_list) {
    if (!slot.object().active()) continue;
    const float distance =
        Distance(TheUI::Get()->ScreenPointToCanvasPos(slot.GetRect().ScreenCenter()), anchor_pos);
    // `range` shrinks to the best distance so far, so a slot exactly at the limit is left out and
    // the first of two equals wins.
    if (distance >= range) continue;
    nearest = &slot;
    range = distance;
  }
  return nearest;
}

bool UISlot::IsVisible() const { return object().active_self() && (!parent || parent->IsVisible()); }

UISlotPanel* UISlot::GetParent() const {
  return parent ? parent.get() : object().GetInParents<UISlotPanel>();
}

void UISlot::OnCreate() {
  slot_list.Add(this);
  parent = GetParent();
  button = object().Get<Button>();
  // With a button `Responds` is false, so clicks arrive by this route alone.
  if (button) button->Clicked.Add(this, &UISlot::ClickSlot);
}

// A slot that is hidden in mid-drag never hears of the release.
void UISlot::OnDisable() { is_hovered = is_holding = can_drag = is_dragging = false; }

void UISlot::OnFrame() {
  // Climbs from -0.3 after a single click; the cap merely stops it from growing on.
  if (double_timer < 1) double_timer += Time::Delta();
  if (is_holding && (holding_timer += Time::Delta()) > kLongClickTime) {
    // Cleared so that the long click fires once a hold, and leaving the cell afterwards starts no
    // drag.
    is_holding = can_drag = false;
    onClickLong(this);
  }
  if (is_hovered && Input::WasPressed(MouseButton::Right) && Responds()) ClickRightSlot();
  // Index 0 answers to the key 1, index 8 to 9, and index 9 to 0.
  if (index < 10 && Input::WasPressed(DigitKey((index + 1) % 10))) onPressKey(this);
  key_hover = IsKeyHovered();
}

bool UISlot::IsKeyHovered() const {
  return parent && parent->IsFocused() && index >= 0 && parent->selection_index == index &&
         !PlayerControlsMouse::Get()->IsUsingMouse();
}

void UISlot::OnPointerDown(const Pointer&) {
  if (!Responds()) return;
  is_holding = can_drag = true;
  is_dragging = false;
  holding_timer = 0;
  // After a press, a second one 0.2 s later finds about -0.1 and is a double click; 0.4 s later it
  // finds about 0.1 and is a single one. A double click resets to 0, so a third press counts as
  // single. The first press has already raised `onClick` by then.
  const bool is_double = double_timer < 0;
  double_timer = is_double ? 0 : -kDoubleClickTime;
  (is_double ? onClickDouble : onClick)(this);
}

void UISlot::OnPointerExit(const Pointer&) {
  is_hovered = is_holding = false;
  // A drag begins when the pointer leaves the cell with the press still armed, not at the first
  // movement.
  if (!std::exchange(can_drag, false)) return;
  is_dragging = true;
  onDragStart(this);
}

void UISlot::OnPointerUp(const Pointer& pointer) {
  is_holding = can_drag = false;
  // The flag is down before the handlers run, so `GetDrag` no longer finds this slot in them.
  if (!std::exchange(is_dragging, false)) return;
  onDragEnd(this);
  UISlot* target = GetNearestActive(TheUI::Get()->ScreenPointToCanvasPos(pointer.position), kDropRange);
  // Comes after `onDragEnd`, which is raised even when the drop reaches no other slot.
  if (target && target != this) onDragTo(this, target);
}

}  // namespace vornly::QuarrowEngine
