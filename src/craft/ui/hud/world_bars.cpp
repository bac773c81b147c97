#include "craft/ui/hud/world_bars.h"

#include "craft/player/the_camera.h"
#include "craft/world/objects/destructible.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {

void HPBar::OnStart() {
  canvas_group = object().GetInChildren<AlphaGroup>();
  canvas_group->alpha = 0;
}

void HPBar::OnFrame() {
  if (!target || target->IsDead()) return object().Destroy();
  object().SetRotation(TheCamera::Get()->GetFacingRotation());
  fill->fill_amount = InverseLerp(0, target->GetMaxHP(), target->hp);
  canvas_group->alpha = fill->fill_amount < 0.999f ? 1 : 0;
}

void ActionProgress::OnLateFrame() {
  object().SetRotation(TheCamera::Get()->GetFacingRotation());
  timer += Time::Delta();
  fill->fill_amount = manual ? manual_value : InverseLerp(0, duration, timer);
  if (!manual && timer > duration) object().Destroy();
}

}  // namespace vornly::QuarrowEngine
