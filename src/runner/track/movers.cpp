/*
 * Moves the things on the road and tidies them away. Frame hooks step an object along its own axes
 * by speed times frame time, and some first ask SeenBase whether it is in view and near enough
 * ahead of the static player position. Removal goes by time unseen or by distance behind the
 * player, while ShrinkAway is a routine that a caller has to start.
 */
#include "runner/track/movers.h"

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "runner/core/tags.h"
#include "runner/player/player_controller.h"

namespace vornly::runner {
namespace {

/// Whatever is further than this behind the player can no longer matter to the run.
constexpr float kBehindReach = 128;

void MoveBack(Object& object, float speed) {
  object.SetLocalPosition(object.local_position() +
                          object.local_rotation() * (-kForward * speed * Time::Delta()));
}

}  // namespace

// `thing` comes by value because the routine outlives the call that made it, and it must be live
// at the start, where its children are read unchecked. The first scales are kept so that each
// frame shrinks from them, not from the last result.
Routine ShrinkAway(Ref<Object> thing, float seconds) {
  std::vector<std::pair<Ref<Object>, Vec3>> parts;
  for (Object* part : thing->children()) parts.emplace_back(*part, part->local_scale());
  for (float t = 0; t < 1 && thing; t += Time::Delta() / seconds) {
    const float left = 1 - SmoothStep(0, 1, t);
    for (const auto& [part, scale] : parts) {
      // A part may be destroyed while the routine waits between frames.
      if (part) part->SetLocalScale(scale * left);
    }
    co_await NextFrame();
  }
  if (thing) thing->Destroy();
}

bool AnyVisible(const std::vector<Ref<Renderer>>& renderers) {
  return std::ranges::any_of(renderers,
                             [](const Ref<Renderer>& renderer) { return renderer && renderer->visible(); });
}

// Only the far side is bounded: with the player at z 100 and a sight of 45, an object in view
// passes up to z 145, and also when it is behind the player.
bool SeenBase::InSight(float sight) const {
  return InView() && object().position().z - PlayerController::thisPosition.z <= sight;
}

void Destroyer::OnFrame() {
  if (InView()) {
    isObjDestoy = true;
    // Coming back into view calls off the countdown, so the delay counts from the last sighting.
    Cancel("Destroy");
  } else if (isObjDestoy && !IsScheduled("Destroy")) {
    Schedule("Destroy", delay, [this] { object().Destroy(); });
  }
  // Never seen, and already far behind: nobody will see it now.
  if (object().position().z + kBehindReach < PlayerController::thisPosition.z) object().Destroy();
}

void groundDestroyer::OnStart() {
  lastUpdateTime = Scenes::TimeSinceLoad();
  ScheduleRepeating("CheckStatus", 2, 1.5f, [this] { CheckStatus(); });
}

void groundDestroyer::CheckStatus() {
  const float now = Scenes::TimeSinceLoad();
  if (canBeDestroyed && now - lastUpdateTime >= 0.5f &&
      PlayerController::thisPosition.z > object().local_position().z + kBehindReach) {
    lastUpdateTime = now;
    object().Destroy();
    canBeDestroyed = false;
  }
}

void ObstacleMoving::OnFrame() { MoveBack(object(), speed); }

void ObstacleMoving_Cart::OnFrame() {
  // Latched: once seen, the cart rolls on even out of view, whereas RocketMoving halts whenever
  // InSight fails.
  seen_ = seen_ || InSight(sight);
  if (seen_) MoveBack(object(), speed);
}

void RocketMoving::OnFrame() {
  if (InSight(sight)) MoveBack(object(), speed);
}

void MoveAndRotate::OnFrame() {
  const float step = Time::Delta();
  Object& self = object();
  self.SetLocalPosition(self.local_position() + self.local_rotation() * (velocity * step));
  if (spin != Vec3{}) self.Rotate(spin * step);
}

void MoveCar::OnTriggerEnter(Collider& other) {
  if (other.object().tag == kPlayerTag && mover) mover->SetEnabled(true);
}

void WheelsRotating::OnFrame() { object().Rotate({0, 0, speed * Time::Delta()}); }

void ScrollingUv::OnStart() {
  // The material has one texture that moves; any other name is a mistake in the scene.
  if (textureName != "_MainTex") {
    Log::Warning("ScrollingUv of {}: no texture {}", object().name, textureName);
    return;
  }
  renderer_ = object().Get<Renderer>();
  if (!renderer_) return;
  Asset<Material>* slot = &renderer_->material;
  // Index 1 means coarser[0]. Returning early leaves `material_` null, and OnLateFrame then
  // touches no material.
  if (materialIndex > 0) {
    auto* mesh = dynamic_cast<MeshRenderer*>(renderer_.get());
    if (!mesh || materialIndex > static_cast<int>(mesh->coarser.size())) return;
    slot = &mesh->coarser[materialIndex - 1].material;
  }
  material_ = std::make_shared<Material>(*slot ? **slot : Material{});
  *slot = material_;
}

void ScrollingUv::OnLateFrame() {
  uvOffset += uvAnimationRate * Time::Delta();
  // Whole widths change nothing on a repeating texture; dropping them keeps the shader's precision.
  if (material_ && renderer_ && renderer_->enabled()) material_->uv_offset = glm::fract(uvOffset);
}

void RandomObjectEnabler::OnEnable() {
  for (const Ref<Object>& thing : objects) {
    if (thing) thing->SetActive(false);
  }
}

void RandomObjectEnabler::OnStart() {
  if (objects.empty()) return;
  for (int i = 0; i < NumOfEnableObjs; ++i) {
    // Draws may repeat, so NumOfEnableObjs is an upper limit: draws of 4, 1 and 4 turn on two
    // objects.
    const Ref<Object>& thing = objects[Random::Shared().Range(0, static_cast<int>(objects.size()))];
    if (thing) thing->SetActive(true);
  }
}

}  // namespace vornly::runner
