#pragma once

#include "engine/physics/queries.h"

namespace vornly {

/// Inherit it beside `Component` to hear what the colliders of your object touch, and those that belong to
/// its body. The calls come at the end of a physics step, also to a disabled component. Switching a collider
/// off ends its contacts with an exit; destroying it ends them silently.
class ContactListener {
 public:
  /// Both sides hear of an overlap with a trigger, when one has a body or is a character controller.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  /// One side is a body that is not kinematic. The hit holds the other collider, and its normal points at us.
  virtual void OnCollisionEnter(const Hit&) {}
  /// Pauses while the body is at rest.
  virtual void OnCollisionStay(const Hit&) {}
  virtual void OnCollisionExit(const Hit&) {}

  /// During `CharacterController::Move`, once for each collider that stopped it.
  virtual void OnControllerHit(const Hit&) {}

 protected:
  /// Makes the physics look again for who listens.
  ContactListener();
  ~ContactListener() = default;
};

}  // namespace vornly
