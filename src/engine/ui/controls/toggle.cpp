/*
 * Switches toggles and the objects that show their state, and has a toggle that goes on switch off
 * the one its group had chosen.
 */
#include "engine/ui/controls/toggle.h"

namespace vornly {

void ToggleGroup::Add(Toggle& toggle) {
  members_.Add(&toggle);
  toggle.group_ = this;
}

Toggle* ToggleGroup::Chosen() const {
  return members_.Find([](const Toggle& toggle) { return toggle.is_on(); });
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  // Looked up before `on_` changes, or the group could find this toggle itself.
  Toggle* rival = on && group_ ? group_->Chosen() : nullptr;
  on_ = on;
  ShowState();
  if (rival) rival->SetOn(false);
  Changed(on);
}

void Toggle::OnPointerClick(const Pointer&) {
  if (!Responds()) return;
  SetOn(group_ || !on_);
  Clicked();
}

void Toggle::ShowState() {
  if (shown_when_on) shown_when_on->SetActive(on_);
  if (shown_when_off) shown_when_off->SetActive(!on_);
}

}  // namespace vornly
