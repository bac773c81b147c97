/*
 * Drives the dip of a pressed control as a damped spring and dims one that is not interactable.
 * The pointer handlers only set flags; OnLateFrame reads them, moves the scale and passes the
 * result to the elements through Show.
 */
#include "engine/ui/controls/control.h"

#include "engine/scene/time.h"

namespace vornly {
namespace {

constexpr float kStiffness = 900;
constexpr float kDamping = 22;  // well below critical, so that it overshoots
constexpr float kLongestStep = 0.008f;
constexpr float kDimmedAlpha = 0.5f;

}  // namespace

bool Control::Responds() const {
  if (!interactable) return false;
  for (const Object* above = &object(); above; above = above->parent()) {
    const AlphaGroup* group = above->Get<AlphaGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

// A control that was hidden while held never got its release.
void Control::OnEnable() {
  held_ = false;
  speed_ = 0;
  if (std::exchange(scale_, 1.f) != 1) Show();
}

void Control::OnLateFrame() {
  const float target = pressed() ? pressed_scale : 1;
  // `dimmed_ != interactable` means that the dimming is up to date, so a control at rest does no
  // work.
  if (scale_ == target && speed_ == 0 && dimmed_ != interactable) return;
  dimmed_ = !interactable;

  // A long frame is cut up to keep the stiff spring stable: 0.02 s runs as 0.008, 0.008 and 0.004.
  for (float left = Time::UnscaledDelta(); left > 0; left -= kLongestStep) {
    const float step = std::min(left, kLongestStep);
    speed_ += (kStiffness * (target - scale_) - kDamping * speed_) * step;
    scale_ += speed_ * step;
  }
  if (std::abs(scale_ - target) < 1e-3f && std::abs(speed_) < 0.03f) {
    scale_ = target;
    speed_ = 0;
  }
  Show();
}

void Control::Show() {
  Element& own = object().GetOrAdd<Element>();
  own.drawn_alpha = dimmed_ ? kDimmedAlpha : 1;
  (dipping ? *dipping : own).drawn_scale = scale_;
}

}  // namespace vornly
