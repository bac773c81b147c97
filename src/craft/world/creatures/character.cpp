/*
 * Creates characters from saved records, keeps those records in step with the scene, and drives
 * the per-frame part of movement and attack. Create stores a record and Spawn builds from it,
 * while one made for building gets its record in OnBuild. OnFrame runs the timers, the ground and
 * obstacle checks, following and attacking, in that order; the velocity itself is set in the
 * physics step.
 */
#include "craft/world/creatures/character.h"

#include "craft/core/the_game.h"
#include "craft/world/objects/destructible.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {

Character* Character::CreateBuildMode(const CharacterData* data, Vec3 pos) {
  return data ? Make(data, data->character_prefab, {pos}) : nullptr;
}

Character* Character::Create(const CharacterData* data, Vec3 pos, Quat rot) {
  if (!data || !data->character_prefab) return nullptr;
  return Spawn(PlayerData::Get().AddCharacter(data->id, Scenes::ActiveName(), pos, rot).uid);
}

Character* Character::Spawn(const std::string& uid, Object* parent) {
  const TrainedCharacterData* record = PlayerData::Get().GetCharacter(uid);
  const auto* kind =
      record && record->scene == Scenes::ActiveName() ? CharacterData::Get(record->character_id) : nullptr;
  return kind ? Make(kind, kind->character_prefab, {record->pos, record->rot, uid, parent}) : nullptr;
}

void Character::Adopt() {
  if (!data || SaveData()) return;
  MarkRemoved();
  // This must use the old uid, which OnBuild replaces with that of the new record.
  PlayerData::Get().scene_objects.Remove(GetUID());
  was_spawned = true;
  OnBuild();
}

void Character::OnCreate() {
  Kind::OnCreate();
  // It falls by its own rule, so the body only has to keep it out of solid things.
  rigid_ = object().GetOrAdd<RigidBody>().FreezeRotation().SetGravity(false);
  feelers_ = Feelers(Random::Shared().Value() < 0.5f ? 1 : -1);
  // Starting at its own position means that it has nowhere to go yet, and that the first physics
  // step sees no jump from the origin.
  move_target_ = move_target_avoid_ = prev_pos_ = GetPosition();
  for (const Collider* collider : object().GetAllInChildren<Collider>()) {
    const Bounds bounds = collider->bounds();
    // A trigger is only there to be tapped, unless it is all that there is.
    if (collider->is_trigger() && bounds_extent_ != kZero) continue;
    if (Length(bounds.extents()) <= Length(bounds_extent_)) continue;
    bounds_extent_ = bounds.extents();
    bounds_center_offset_ = bounds.center() - GetPosition();
  }
  if (Destructible* destruct = object().Get<Destructible>()) {
    destruct->onDamaged.Add(this, [this] { onDamaged(); });
    destruct->onDeath.Add(this, &Character::OnDeath);
  }
  select_->onDestroy.Add(this, [this] {
    PlayerData::Get().trained_characters.Remove(GetUID());
    PlayerData::Get().scene_objects.Remove(GetUID());
    MarkRemoved();
  });
}

void Character::OnStart() {
  if (LeaveIfRemoved()) return;
  const SceneObjectData* saved = PlayerData::Get().GetSceneObject(GetUID());
  if (saved && saved->scene == Scenes::ActiveName()) object().SetPosition(saved->pos).SetRotation(saved->rot);
  // Read after the saved rotation is restored, or the first physics steps would turn it back to
  // how the scene placed it.
  facing_ = object().forward();
  DetectGround();
}

void Character::OnEnable() { rigid_->SetKinematic(!move_enabled || IsDead()); }

// Nothing would slow it down again.
void Character::OnDisable() {
  if (rigid_) rigid_->SetKinematic(true);
}

void Character::OnFrame() {
  if (TheGame::Paused() || !IsBuilt() || select_->IsDestroyed()) return;
  const float delta = Time::Delta();
  attack_timer_ += delta;
  move_timer_ += delta;
  path_.Tick(delta);

  const bool avoids = avoid_obstacles && !use_navmesh && way_ != Way::Direct && GetDestructible();
  if (ground_timer_.Tick(delta, ground_refresh_rate)) {
    DetectGround();
    if (avoids)
      feelers_.Probe(GetDestructible()->GetCenter(), Normalized(move_target_avoid_ - GetPosition()),
                     GetDestructible()->hit_range, target_);
  }
  PlayerData::Get().SetCharacterPosition(GetUID(), Scenes::ActiveName(), GetPosition(), object().rotation());

  // Without a target, arrival ends the order; with one, the destination keeps shifting, so
  // UpdateFollow decides. Stop makes its own position the destination, so HasReachedMoveTarget is
  // still true for the brains that poll it.
  if (is_moving_ && !target_ && HasReachedMoveTarget()) Stop();
  UpdateFollow();
  UpdateAttack();
  if (!avoids) return;
  // About 1 with the target at its right, -1 at its left and 0 straight ahead or behind; a fleeing
  // one passes the opposite sign.
  const float toward = target_ ? Dot(Normalized(target_->position() - GetPosition()), object().right()) : 0;
  feelers_.Turn(delta, way_ == Way::Away ? -toward : toward);
}

void Character::OnBuild() {
  facing_ = object().forward();
  if (data)
    SetUID(PlayerData::Get()
               .AddCharacter(data->id, Scenes::ActiveName(), GetPosition(), object().rotation())
               .uid);
}

void Character::OnDeath() {
  Stop();
  // OnPhysicsStep skips the dead, so without this GetMove would keep reporting the last velocity.
  moving_ = kZero;
  rigid_->SetKinematic(true);
  onDeath();
  CountKill();
}

}  // namespace vornly::QuarrowEngine
