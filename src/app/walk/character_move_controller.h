#pragma once

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"

namespace vornly::app {

class FootStepTrigger;
class UINewFriends;

/// Walks, runs and jumps the pet as a body, steered by the on-screen stick or the keys. It moves along its
/// own forward axis, and sideways input turns it.
class CharacterMoveController : public Component, public ContactListener {
 public:
  LayerMask GroundLayers = MaskOf(kDefaultLayer);
  std::vector<Ref<FootStepTrigger>> StepTriggers;
  Ref<UINewFriends> NewMore;

  float h = 0, v = 0;  // stick input
  float speed = 0;
  /// Degrees a second for each radian of stick angle, at full sideways input; small input turns at 80.
  float turnSmoothing = 0.06f;
  float walkSpeed = 0.15f;
  float runSpeed = 1;
  float sprintSpeed = 2;
  float speedDampTime = 0.1f;
  float jumpHeight = 1.5f;

  bool jump = false;  // asked for or under way
  bool sprint = false, pressJump = false;
  bool isColliding = false;
  Vec3 colExtents{};
  Vec3 moveVelocity{};

  bool IsGrounded() const;
  virtual bool IsSprinting() const;
  bool IsMoving() const { return h != 0 || v != 0; }

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const Hit& hit) override { Touch(hit); }
  void OnCollisionStay(const Hit& hit) override { Touch(hit); }
  void OnCollisionExit(const Hit& hit) override;

  void Move();
  void Jump();
  void Touch(const Hit& hit);
  void SetFriction(float friction);
  void DampSpeed(float target);

  Ref<Animator> anim;
  Ref<RigidBody> rBody;
  Ref<CapsuleCollider> col;
  float speedShown_ = 0;
};

}  // namespace vornly::app
