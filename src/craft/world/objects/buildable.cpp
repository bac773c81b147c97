/*
 * Runs the placement of an object, from preview to finished building. StartBuild turns its solid
 * colliders into triggers and notes how its renderers look. On each frame OnFrame then moves the
 * preview with the player, until SetBuildPosition pins it, and colours it by the result of
 * CheckIfCanBuild. FinishBuild puts colliders and looks back and raises onBuild. It does not test
 * the spot itself, so the caller has to ask CheckIfCanBuild first.
 */
#include "craft/world/objects/buildable.h"

#include "craft/core/physics_tool.h"
#include "craft/player/player_character.h"
#include "craft/player/player_controls.h"
#include "craft/player/player_controls_mouse.h"
#include "craft/player/the_camera.h"
#include "craft/world/objects/destructible.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kPreviewAlpha = 0.5f;
constexpr Color kRefused{0.9f, 0, 0};

// A player without controls counts as one who uses the mouse.
bool UsesGamepad(const PlayerCharacter& player) {
  PlayerControls* controls = PlayerControls::Get(player.player_id);
  return controls && controls->IsGamePad();
}

}  // namespace

void Buildable::StartBuild(PlayerCharacter* character) {
  building_mode_ = true;
  position_set_ = false;
  building_character_ = character;
  select_->SetEnabled(false);
  if (Destructible* destruct = GetDestructible()) destruct->SetEnabled(false);
  // Only colliders that are enabled and solid are noted, so FinishBuild leaves those that were
  // triggers from the start as they are. CheckIfOverlap also takes its box sizes from this list.
  for (Collider* collider : select_->colliders()) {
    if (collider && collider->enabled() && !collider->is_trigger())
      solids_.emplace_back(collider->SetTrigger(true));
  }
  // Renderers that are off now stay out of the list, so SetBuildVisible cannot turn them on later.
  for (MeshRenderer* renderer : object().GetAllInChildren<MeshRenderer>()) {
    if (renderer->enabled()) parts_.push_back({renderer, renderer->material, renderer->tint});
  }
  // The preview stays hidden until FollowPlayer or SetBuildPosition gives it a place.
  SetBuildVisible(false);
}

void Buildable::SetBuildPositionTemporary(Vec3 pos) {
  if (!building_mode_) return;
  object().SetPosition(pos);
  FindAutoPosition();
}

void Buildable::SetBuildPosition(Vec3 pos) {
  if (!building_mode_) return;
  // From here on OnFrame no longer calls FollowPlayer, and CheckIfAccessible lets the spot pass.
  position_set_ = true;
  SetBuildPositionTemporary(pos);
  SetBuildVisible(true);
}

// The angle, in degrees, adds up and takes effect in FollowPlayer, so turning a pinned preview
// does not show.
void Buildable::RotateManually(float angle_y) {
  if (building_mode_) manual_rotate_ += angle_y;
}

void Buildable::FinishBuild() {
  object().SetActive(true);
  building_mode_ = false;
  position_set_ = true;
  building_character_ = nullptr;
  // The list is emptied as it is read, and colliders destroyed in the meantime are skipped.
  for (Collider* collider : std::exchange(solids_, {})) {
    if (collider) collider->SetTrigger(false);
  }
  // Visibility and look must be restored before `parts_` is cleared, because both work through
  // that list.
  SetBuildVisible(true);
  SetLook(Look::Built);
  parts_.clear();
  select_->SetEnabled(true);
  if (Destructible* destruct = GetDestructible()) destruct->SetEnabled(true);
  SpawnEffect(build_fx, GetPosition());
  onBuild();
}

void Buildable::OnFrame() {
  if (building_mode_ && building_character_) {
    if (!position_set_) FollowPlayer();
    SetLook(CheckIfCanBuild() ? Look::Allowed : Look::Refused);
  }
  // The timer is asked only for a finished object that can lose its floor, and it spares the ray
  // casts on most frames.
  if (!auto_destroy || building_mode_ || !update_timer_.Tick(Time::Delta(), 0.5f) || !GetDestructible())
    return;
  // These rays see nothing but floor, so things lying on it do not hide it. One hit of five keeps
  // the object alive, unless `build_flat_floor` demands that all five meet something.
  if (CountGroundRays(floor_layer, floor_layer) == 0 || !CheckIfFlatGround()) GetDestructible()->Kill();
}

void Buildable::FollowPlayer() {
  PlayerControlsMouse* mouse = PlayerControlsMouse::Get();
  TheCamera* camera = TheCamera::Get();
  if (!mouse || !camera) return;
  const bool gamepad = UsesGamepad(*building_character_);
  const Object& player = building_character_->object();
  // A finger on a phone finds the floor only when it raises an event, and the preview must not wait for one.
  if (mouse->IsMouseHold()) mouse->RaycastFloorPos();
  object().SetRotation(Euler(0, manual_rotate_, 0) * (gamepad ? LookRotation(building_character_->GetFacing())
                                                              : camera->GetFacingRotation()));
  // With a gamepad the preview stands `build_distance` ahead of the player. With a mouse or a
  // finger it goes to the pointed place and shows only while that is held.
  SetBuildPositionTemporary(gamepad ? player.position() + player.forward() * build_distance
                                    : mouse->GetPointingPos());
  SetBuildVisible(gamepad || mouse->IsMouseHold());
}

// Snaps a grid object to its cell and a quarter turn, then lifts it onto the highest floor found
// under its radius.
void Buildable::FindAutoPosition() {
  Vec3 pos = GetPosition();
  if (IsGrid()) {
    // With a step of 2, 4.6 becomes 2.3 steps, rounds to 2 and gives 4. An angle of 130 becomes
    // 90.
    const auto snap = [](float& value, float step) { value = RoundToInt(value / step) * step; };
    // A tiny or zero size leaves the position free and avoids dividing by zero. The angle snaps
    // all the same.
    if (grid_size >= 0.1f) {
      snap(pos.x, grid_size);
      snap(pos.z, grid_size);
    }
    Vec3 angles = EulerAngles(object().rotation());
    snap(angles.y, 90);
    object().SetRotation(Euler(angles));
  }
  // The rays start `build_distance` above the spot and end level with it, so the object can rise
  // but not sink. With a distance of 2, a nearest hit at 1.5 lifts it by 0.5, and no hit leaves it
  // where it is.
  float drop = build_distance;
  for (const Vec3 from : PhysicsTool::FivePoints(pos + kUp * build_distance, build_obstacle_radius)) {
    if (const auto hit = PhysicsTool::RaycastCollision(from, -kUp * build_distance, floor_layer))
      drop = std::min(drop, hit->distance);
  }
  object().SetPosition(pos + kUp * (build_distance - drop));
}

bool Buildable::CheckIfCanBuild() const {
  // Here anything can stop a ray, but only floor counts, so a ray that meets a rock first is lost.
  // A flat floor needs all five rays, otherwise one is enough.
  return (!build_condition || build_condition()) && !CheckIfOverlap() && CheckIfAccessible() &&
         CountGroundRays(kAllLayers, floor_layer) >= (build_flat_floor ? 5 : 1);
}

bool Buildable::CheckIfOverlap() const {
  // Floor layers are taken out, or the ground that the object stands on would block it.
  const LayerMask blocking = obstacle_layer & ~floor_layer;
  const auto is_in_the_way = [this](const Collider* other) {
    return !IsOwn(*other) && !other->object().GetInParents<PlayerCharacter>();
  };
  // `solids_` is filled only during a preview, so a finished object gets just the sphere test
  // below.
  for (const Collider* own : solids_) {
    if (!own) continue;
    const Bounds box = Bounds::Around(GetPosition(), own->bounds().size());
    if (std::ranges::any_of(Physics::OverlapBox(box, {blocking, Triggers::Ignore}), is_in_the_way))
      return true;
  }
  return build_obstacle_radius > 0.01f &&
         std::ranges::any_of(Physics::OverlapSphere(GetPosition(), build_obstacle_radius, {blocking}),
                             is_in_the_way);
}

// Matters only for a gamepad preview that still moves: it is pushed ahead of the player and could
// end up behind a wall. The ray runs from the player's middle to just above the spot, and may meet
// nothing but the object itself.
bool Buildable::CheckIfAccessible() const {
  if (position_set_ || !building_character_ || !UsesGamepad(*building_character_)) return true;
  const Vec3 from = building_character_->GetColliderCenter();
  const auto hit = PhysicsTool::RaycastCollision(from, GetPosition() + kUp * build_ground_dist - from);
  return !hit || IsOwn(*hit->collider);
}

// `layers` decides what can stop a ray, `wanted` which of those hits count. With a
// `build_ground_dist` of 0.4, each ray runs from 0.4 above the object's position to 0.4 below it.
int Buildable::CountGroundRays(LayerMask layers, LayerMask wanted) const {
  int count = 0;
  for (const Vec3 from :
       PhysicsTool::FivePoints(GetPosition() + kUp * build_ground_dist, build_obstacle_radius)) {
    const auto hit = PhysicsTool::RaycastCollision(from, -kUp * (2 * build_ground_dist), layers);
    count += hit && HasLayer(wanted, hit->object().layer());
  }
  return count;
}

bool Buildable::CheckIfFlatGround() const {
  return !build_flat_floor || CountGroundRays(kAllLayers, kAllLayers) == 5;
}

bool Buildable::IsOwn(const Collider& collider) const {
  return collider.object().GetInParents<Buildable>() == this;
}

// A tint only multiplies, which would turn a green thing black rather than red, so the red also glows.
void Buildable::SetLook(Look look) {
  // OnFrame asks for a look on every preview frame. Leaving early when it is unchanged avoids
  // making new materials each time.
  if (std::exchange(look_, look) == look) return;
  for (const auto& [renderer, material, tint] : parts_) {
    if (!renderer) continue;
    // Each change starts from the noted material, so the glow goes when a refused spot becomes
    // allowed.
    renderer->material = material;
    renderer->tint =
        look == Look::Built ? tint : (look == Look::Refused ? kRefused : tint).WithAlpha(kPreviewAlpha);
    if (look != Look::Refused) continue;
    // The glow is set on a copy, since other objects may share the material.
    const auto glowing = Material::Create(material ? *material : Material{});
    glowing->emission = kRefused.Scaled(0.8f);
    renderer->material = glowing;
  }
}

void Buildable::SetBuildVisible(bool visible) {
  for (const Part& part : parts_) {
    if (part.renderer) part.renderer->SetEnabled(visible);
  }
}

}  // namespace vornly::QuarrowEngine
