#include "app/walk/foot_step_trigger.h"

#include "engine/anim/animator.h"

namespace vornly::app {

// The clips mark each footfall: a trigger on a foot that rides a moving body is not seen reliably.
void FootStepTrigger::OnStart() {
  if (auto* animator = object().GetInParents<Animator>()) {
    animator->MarkerReached.Add(this, [this](const std::string& marker) {
      if (marker == "Footstep") Step();
    });
  }
}

void FootStepTrigger::Step() {
  if (!enabled() || !Source || !ClipStep) return;
  Source->pitch = random_.Range(0.75f, 1.25f);
  Source->PlayOnce(ClipStep, random_.Range(0.5f, 0.8f));
}

}  // namespace vornly::app
