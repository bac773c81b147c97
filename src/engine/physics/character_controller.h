#pragma once

#include "engine/physics/queries.h"

namespace vornly {

/// An upright capsule that goes where it is told as far as solid things allow. It feels no gravity, passes
/// through the colliders below its own object, and sets off triggers like a body.
class CharacterController : public CapsuleCollider {
 public:
  float slope_limit = 45;    // degrees; steeper ground is a wall
  float step_height = 0.3f;  // ledges up to this are walked over

  /// Slides along what it meets, then tells the object's `ContactListener`s what that was.
  void Move(Vec3 offset);
  /// The latest move ended on the ground.
  bool is_grounded() const { return is_grounded_; }
  /// What the latest move achieved, a second.
  Vec3 velocity() const { return velocity_; }

 private:
  Vec3 velocity_ = kZero;
  bool is_grounded_ = false;
};

}  // namespace vornly
