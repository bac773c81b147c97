/*
 * Gathers the events of many slots into one set on the panel, so that a listener need not know the
 * single slots. It also redraws a visible panel at intervals through `RefreshPanel`, and keeps the
 * focus for the navigation keys. That focus is one reference shared by all panels, so giving it to
 * one takes it from another.
 */
#include "craft/ui/slots/ui_slot_panel.h"

#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

Registry<UISlotPanel> slot_panels;
Ref<UISlotPanel> focused;

}  // namespace

const Registry<UISlotPanel>& UISlotPanel::GetAll() { return slot_panels; }

UISlotPanel* UISlotPanel::GetFocusedPanel() { return focused; }

void UISlotPanel::UnfocusAll() { focused = nullptr; }

void UISlotPanel::Focus() {
  focused = this;
  // An earlier selection survives losing the focus; only an index without a slot is replaced by
  // that of the first slot.
  if (!GetSelectSlot() && !slots.empty()) selection_index = slots[0]->index;
}

void UISlotPanel::OnCreate() {
  UIPanel::OnCreate();
  slot_panels.Add(this);
  // Reaches just the slots listed by now: one added to `slots` later gets neither an index nor
  // this forwarding.
  for (int index = 0; UISlot * slot : slots) {
    slot->index = index++;
    // The wrapper passes the panel's event itself and not a copy, so listeners that join it later
    // are heard too.
    slot->onClick.Add(this, std::cref(onClickSlot));
    slot->onClickRight.Add(this, std::cref(onRightClickSlot));
    slot->onClickLong.Add(this, std::cref(onLongClickSlot));
    slot->onClickDouble.Add(this, std::cref(onDoubleClickSlot));
    slot->onDragStart.Add(this, std::cref(onDragStart));
    slot->onDragEnd.Add(this, std::cref(onDragEnd));
    slot->onDragTo.Add(this, std::cref(onDragTo));
    slot->onPressAccept.Add(this, std::cref(onPressAccept));
    slot->onPressCancel.Add(this, std::cref(onPressCancel));
    slot->onPressUse.Add(this, std::cref(onPressUse));
  }
}

void UISlotPanel::OnFrame() {
  UIPanel::OnFrame();
  timer += Time::Delta();
  // The interval is a minimum: with frames of 0.04 s and a rate of 0.1 the redraw comes at 0.12,
  // and the excess is dropped.
  if (!IsVisible() || timer <= refresh_rate) return;
  timer = 0;
  RefreshPanel();
}

UISlot* UISlotPanel::GetSlot(int index) const {
  const auto found = std::ranges::find_if(slots, [index](UISlot* slot) { return slot->index == index; });
  return found == slots.end() ? nullptr : found->get();
}

UISlot* UISlotPanel::GetDragSlot() const {
  const auto found = std::ranges::find_if(slots, [](UISlot* slot) { return slot->IsDrag(); });
  return found == slots.end() ? nullptr : found->get();
}

void UISlotPanel::PressSlot(int index) {
  // Raises the panel's event directly, so listeners on the slot's own `onPressAccept` do not hear
  // of it.
  if (UISlot* slot = GetSlot(index)) onPressAccept(slot);
}

int UISlotPanel::CountActiveSlots() const {
  // Looks at each slot's own switch, so the count does not depend on whether the panel is showing.
  return static_cast<int>(
      std::ranges::count_if(slots, [](UISlot* slot) { return slot->object().active_self(); }));
}

void UISlotPanel::HideSlots() {
  for (UISlot* slot : slots) slot->Hide();
}

void UISlotPanel::UnselectSlots() {
  for (UISlot* slot : slots) slot->UnselectSlot();
}

}  // namespace vornly::QuarrowEngine
