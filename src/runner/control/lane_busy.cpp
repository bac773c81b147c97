/*
 * Marks its volume busy when an obstacle enters and clears the mark by a timer kBusyFor seconds
 * later, not when the obstacle leaves.
 */
#include "runner/control/lane_busy.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "runner/core/tags.h"

namespace vornly::runner {

void laneBusy::OnEnable() {
  if (auto* renderer = object().Get<Renderer>()) renderer->SetEnabled(false);
}

void laneBusy::OnTriggerEnter(Collider& other) {
  if (!TagHas(other.object().tag, kObstacleTag)) return;
  IsBusy = true;
  Paint(true);
  lastTime = Scenes::TimeSinceLoad();
  Schedule("lateDeactive", kBusyFor, [this] {
    Paint(false);
    IsBusy = false;
  });
}

void laneBusy::OnTriggerExit(Collider& other) {
  // Resets only the tint, and only when over a second has passed since the last entry.
  if (TagHas(other.object().tag, kObstacleTag) && Scenes::TimeSinceLoad() - lastTime > 1) Paint(false);
}

void laneBusy::Paint(bool busy) {
  if (auto* renderer = object().Get<Renderer>()) renderer->tint = busy ? Color{1, 0, 0, 1} : kWhite;
}

}  // namespace vornly::runner
