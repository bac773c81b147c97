/*
 * Works out a timed fade on demand from its end colours, start time and length.
 */
#include "engine/ui/visual.h"

#include "engine/scene/time.h"

namespace vornly {

Color Visual::fade() const {
  if (fade_seconds_ <= 0) return fade_to_;
  return Lerp(fade_from_, fade_to_, static_cast<float>(Time::UnscaledNow() - fade_start_) / fade_seconds_);
}

void Visual::CrossFade(Color target, float seconds) {
  // Must come first: fade() reads the fields set below, and an interrupted fade continues from its
  // present colour.
  fade_from_ = fade();
  fade_to_ = target;
  fade_start_ = Time::UnscaledNow();
  fade_seconds_ = seconds;
}

void Visual::OnCreate() { element().visuals_.emplace_back(this); }

}  // namespace vornly
