/*
 * Plays a delayed, overshooting entrance from two counters, which OnEnable resets and OnLateFrame
 * advances, first the wait and then the progress.
 */
#include "engine/ui/pop_in.h"

#include "engine/scene/time.h"
#include "engine/ui/element.h"

namespace vornly {

void PopIn::OnEnable() {
  progress_ = 0;
  waited_ = 0;
  Hide(delay > 0);
  Show();
}

void PopIn::OnLateFrame() {
  if (progress_ >= 1) return;
  if (waited_ < delay) {
    waited_ += Time::UnscaledDelta();
    if (waited_ < delay) return;
    Hide(false);
  } else {
    progress_ = Clamp01(progress_ + Time::UnscaledDelta() / seconds);
  }
  Show();
}

void PopIn::Hide(bool hidden) {
  if (!hidden && delay <= 0) return;
  object().GetOrAdd<AlphaGroup>().alpha = hidden ? 0 : 1;
}

void PopIn::Show() {
  constexpr float kOvershoot = 2.2f;
  const float left = 1 - progress_;
  Element& element = object().GetOrAdd<Element>();
  // With from_scale 0.7 this gives 0.7 at progress 0, 1.045 at 0.5, where the last bracket is
  // -0.6, and exactly 1 at the end.
  element.drawn_scale = 1 - (1 - from_scale) * left * left * ((kOvershoot + 1) * left - kOvershoot);
  element.drawn_alpha = Clamp01(progress_ * 3);
}

}  // namespace vornly
