#pragma once

#include "engine/core/registry.h"
#include "engine/physics/rigid_body.h"

namespace vornly {

/// Moves the bodies that are awake. Everything else stands still for the solver, and is not even listed.
class Dynamics {
 public:
  static constexpr float kStillSpeed = 0.005f;

  static Registry<RigidBody>& Bodies();
  /// Also notes the collisions with `Contacts`.
  static void Step();

 private:
  static void Accelerate(RigidBody& body);
  /// By its velocity, and by what pushes it out of an overlap.
  static void Advance(RigidBody& body, Vec3 push);
};

}  // namespace vornly
