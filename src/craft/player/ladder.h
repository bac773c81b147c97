#pragma once

#include "engine/physics/collider.h"

namespace vornly::QuarrowEngine {

class PlayerCharacter;

/// Climbed by whoever uses it, from its front or its back.
class Ladder : public Component {
 public:
  Vec3 top_jump_offset{};  // where the climber steps off at the top, as seen facing the ladder

  void ClimbLadder(PlayerCharacter* character);
  Bounds GetBounds() const { return collide->bounds(); }
  /// How far `pos` lies in front of it or behind it.
  Vec3 GetOffsetDir(Vec3 pos) const {
    return object().forward() * Dot(pos - object().position(), object().forward());
  }
  bool IsSideBlocked(Vec3 dir) const {
    return Dot(dir, object().forward()) > 0 ? front_blocked : back_blocked;
  }
  bool IsFrontBlocked() const { return front_blocked; }
  bool IsBackBlocked() const { return back_blocked; }

 private:
  void OnCreate() override;
  void OnStart() override;

  Ref<Collider> collide;
  bool front_blocked = false, back_blocked = false;
};

}  // namespace vornly::QuarrowEngine
