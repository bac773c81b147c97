#include "craft/ui/hud/world_bars.h"

#include "craft/player/the_camera.h"
#include "craft/world/objects/destructible.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kTreeHeight = 2.6f;  // what stands taller is a tree

/// How far its drawn shape reaches above its place; skinned shapes are mesh renderers too.
float HeightOf(const Object& thing) {
  float top = 0;
  for (const MeshRenderer* shape : thing.GetAllInChildren<MeshRenderer>())
    top = std::max(top, shape->bounds().max.y - thing.position().y);
  return top;
}

}  // namespace

void HPBar::OnStart() {
  canvas_group = object().GetInChildren<AlphaGroup>();
  canvas_group->alpha = 0;
  // Just over the head of a rabbit, a boar or a horse; a tree keeps it where it was made.
  if (const float height = target ? HeightOf(target->object()) : 0; height > 0 && height < kTreeHeight)
    canvas_group->object().SetLocalPosition({0, std::max(height + 0.3f, 0.8f), 0});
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
