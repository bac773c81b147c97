/*
 * Hands whoever uses the ladder to their climbing part, and finds out at the start which of its
 * two sides have something in the way.
 */
#include "craft/player/ladder.h"

#include "craft/core/physics_tool.h"
#include "craft/player/parts/player_character_climb.h"
#include "craft/world/selectable.h"

namespace vornly::QuarrowEngine {

void Ladder::ClimbLadder(PlayerCharacter* character) {
  if (character->Climbing()) character->Climbing()->Climb(this);
}

void Ladder::OnCreate() {
  collide = object().GetInChildren<Collider>();
  Ref(object().Get<Selectable>())->onUse.Add(this, &Ladder::ClimbLadder);
}

void Ladder::OnStart() {
  const Vec3 foot = object().position() + kUp * 0.5f;
  // Probed only here, so an obstacle that comes or goes later does not change the answer.
  front_blocked = PhysicsTool::RaycastCollision(foot, object().forward()).has_value();
  back_blocked = PhysicsTool::RaycastCollision(foot, -object().forward()).has_value();
}

}  // namespace vornly::QuarrowEngine
