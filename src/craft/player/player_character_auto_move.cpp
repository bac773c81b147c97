/*
 * Gives the player a destination, with something to do there, and decides when it has arrived.
 * Each order goes through MoveTo, which wipes the previous one, and then adds its own target.
 * While walking, FollowAutoTarget moves the destination along with a moving target, and Arrive
 * ends the walk by using an object, placing a building or dropping an item. All of them share the
 * auto_move state.
 */
#include "craft/player/parts/player_character_combat.h"
#include "craft/player/parts/player_character_craft.h"
#include "craft/player/parts/player_character_inventory.h"
#include "craft/player/player_character.h"
#include "craft/world/objects/buildable.h"
#include "craft/world/objects/destructible.h"
#include "craft/world/selectable.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kKeyReach = 4;  // of the action and attack keys
// How far a target may move from the destination before that is updated.
constexpr float kStrayBeforeRepath = 1;

}  // namespace

void PlayerCharacter::UpdateMoveTo(Vec3 pos) {
  // Clears the old targets and the drop, so callers must set theirs after this call, not before.
  StopAutoMove();
  auto_move.active = true;
  auto_move.target = pos;
  auto_move.ForgetPath();
}

void PlayerCharacter::MoveTo(Vec3 pos) {
  UpdateMoveTo(pos);
  // Reset only for a new order; UpdateMoveTo by itself leaves the timer as it is.
  auto_move.timer = 0;
  if (use_navmesh) auto_move.FindPath(object().position());
}

void PlayerCharacter::InteractWith(Selectable* selectable, Vec3 pos) {
  MoveTo(selectable->GetClosestInteractPoint(GetPosition(), pos));
  // Something that cannot be interacted with is still walked to, but nothing is used on arrival.
  if (selectable->CanBeInteracted()) auto_move.select = selectable;
  character_craft->CancelCrafting();
}

void PlayerCharacter::InteractWithNearest() {
  Selectable* nearest = Selectable::GetNearestAutoInteract(object().position(), kKeyReach);
  if (nearest) InteractWith(nearest, nearest->GetClosestInteractPoint(object().position()));
}

void PlayerCharacter::Attack(Destructible* target) {
  if (!character_combat->CanAttack(target)) return;
  MoveTo(target->object().position());
  auto_move.attack = target;
  character_craft->CancelCrafting();
}

void PlayerCharacter::AttackNearest() {
  if (character_combat->HasRangedProjectile()) return AttackRanged();
  Attack(Destructible::GetNearestAutoAttack(this, object().position(), kKeyReach));
}

void PlayerCharacter::AttackRanged() { character_combat->DoAttackNoTarget(); }

void PlayerCharacter::StopAutoMove() {
  auto_move.active = false;
  auto_move.select = nullptr;
  auto_move.attack = nullptr;
  auto_move.drop = -1;
  auto_move.drop_inventory = nullptr;
}

void PlayerCharacter::ResumeAutoMove() {
  // Only a walk to an object resumes; one to a bare point stays stopped after a pause.
  if (auto_move.select || auto_move.attack) auto_move.active = true;
}

Selectable* PlayerCharacter::GetAutoSelectTarget() const { return auto_move.select; }

Destructible* PlayerCharacter::GetAutoAttackTarget() const { return auto_move.attack; }

Object* PlayerCharacter::GetAutoTarget() const {
  // An attack target comes before a selected object. A selected object of another type gives null,
  // so its destination stays where it was set.
  if (auto_move.attack) return &auto_move.attack->object();
  return auto_move.select && auto_move.select->type == SelectableType::Interact ? &auto_move.select->object()
                                                                                : nullptr;
}

void PlayerCharacter::FollowAutoTarget() {
  const Object* followed = auto_move.active ? GetAutoTarget() : nullptr;
  // Small movements are ignored to avoid a new path each time: a target 0.8 away from the
  // destination changes nothing, one 1.5 away moves it.
  if (!followed || Distance(followed->position(), auto_move.target) <= kStrayBeforeRepath) return;
  auto_move.target = followed->position();
  if (use_navmesh) auto_move.FindPath(object().position());
}

void PlayerCharacter::Arrive() {
  const float distance = Distance(object().position(), auto_move.target);
  const Buildable* ghost = character_craft->ClickedBuild() ? character_craft->GetCurrentBuildable() : nullptr;
  // The cases go from object to building to bare point, and the first two end the walk at their
  // own, possibly larger, range.
  if (auto_move.select && distance < auto_move.select->use_range) {
    auto_move.active = false;
    // The selection is cleared before the use, so a new order given from within Use is not wiped
    // afterwards.
    std::exchange(auto_move.select, nullptr)->Use(this, auto_move.target);
  } else if (ghost && distance < ghost->build_distance) {
    auto_move.active = false;
    character_craft->StartCraftBuilding(auto_move.target);
  } else if (distance < 2 * moving_threshold) {
    auto_move.active = false;
    // Without a remembered inventory this was a plain walk, and it just ends.
    if (auto_move.drop_inventory) character_inventory->DropItem(*auto_move.drop_inventory, auto_move.drop);
  }
}

}  // namespace vornly::QuarrowEngine
