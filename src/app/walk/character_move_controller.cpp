/*
 * Turns stick input into the motion of a rigid body. OnFrame samples the controls and latches a
 * jump; OnPhysicsStep uses them, first turning and driving the body in Move, then handling
 * take-off and landing in Jump. The animator's "Jump" flag doubles as the jump's state, which both
 * steps read. Contacts set the collider's friction and `isColliding`, which decides whether Move
 * may steer in the air.
 */
#include "app/walk/character_move_controller.h"

#include "app/walk/animals_ai.h"
#include "app/walk/foot_step_trigger.h"
#include "app/walk/ui_new_friends.h"
#include "engine/physics/physics.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "services/touch_controls/touch_controls.h"

namespace vornly::app {
namespace {

constexpr float kFriction = 0.6f;

}  // namespace

void CharacterMoveController::OnStart() {
  if (!NewMore) NewMore = FindInScene<UINewFriends>();
  anim = object().Get<Animator>();
  rBody = object().Get<RigidBody>();
  col = object().Get<CapsuleCollider>();
  colExtents = col->bounds().size() / 2.f;
}

void CharacterMoveController::OnEnable() {
  for (auto& trigger : StepTriggers) {
    if (trigger) trigger->SetEnabled(true);
  }
}

void CharacterMoveController::OnDisable() {
  if (anim) {
    anim->SetBool("Grounded", true);
    anim->SetBool("Jump", false);
    anim->SetBool("Back", false);
    anim->SetFloat("Speed", speedShown_ = 0);
  }
  h = v = 0;
  for (auto& trigger : StepTriggers) {
    if (trigger) trigger->SetEnabled(false);
  }
}

void CharacterMoveController::OnFrame() {
  const Vec2 stick = TouchControls::LeftStick();
  h = stick.x;
  v = stick.y;
  sprint = TouchControls::SprintHeld();
  pressJump = TouchControls::ActionHeld();
  anim->SetBool("Grounded", IsGrounded());
  // Latched, since a short press could come and go between two physics steps. It holds until Jump
  // sees the landing, so a press while falling off a ledge takes effect on the ground.
  if (!jump && pressJump) jump = true;
}

bool CharacterMoveController::IsGrounded() const {
  // With a radius of 0.3 the sphere's centre sweeps from 0.6 to 0.1 above the origin, so its
  // underside ends 0.2 below it, whatever the radius.
  const float radius = colExtents.x;
  const Ray down{object().position() + kUp * (2 * radius), -kUp};
  return Physics::SphereCast(down, radius, radius + 0.2f, {GroundLayers, Triggers::Ignore}).has_value();
}

bool CharacterMoveController::IsSprinting() const { return sprint && IsMoving(); }

void CharacterMoveController::OnPhysicsStep() {
  Move();
  Jump();
}

void CharacterMoveController::Move() {
  const bool grounded = IsGrounded();
  if (grounded) {
    rBody->SetGravity(true);
  } else if (!anim->GetBool("Jump") && rBody->velocity().y > 0) {
    rBody->SetVelocity(rBody->velocity() * Vec3{1, 0, 1});
  }

  if (h != 0) {
    // Taking the absolute `v` keeps left and right the same when backing. At `h` and `v` of 0.5
    // the angle is 0.785 and the factor about 40, some 31 degrees a second with the default
    // turnSmoothing.
    const float angle = std::atan2(h, std::abs(v));
    const float factor = 80 + std::min(std::abs(h), 1.f) * (turnSmoothing - 80);
    object().Rotate({0, Time::Delta() * angle * factor, 0});
  }

  speed = v > 0.7f ? runSpeed : (v > 0.1f || v < -0.1f) ? walkSpeed : 0;
  if (IsSprinting()) speed = sprintSpeed;

  anim->SetBool("Back", v < -0.1f);
  if (v < -0.1f) {
    DampSpeed(0.2f);
  } else if (v > 0.1f && v < 0.8f) {
    DampSpeed(1);
  } else if (v >= 0.8f) {
    DampSpeed(2);
  } else {
    DampSpeed(std::abs(h) > 0.1f ? 1 : 0);
  }

  moveVelocity = object().forward() * (v < 0 ? -speed : speed);
  // In the air and touching something, the velocity is left alone, so that steering does not press
  // the pet against a wall. The body's own y is kept for gravity and the jump.
  if (grounded || !isColliding) rBody->SetVelocity({moveVelocity.x, rBody->velocity().y, moveVelocity.z});
}

void CharacterMoveController::DampSpeed(float target) {
  // The exponential makes the easing independent of the step's length: with a damp time of 0.1, a
  // step of 0.02 seconds covers about 18 percent of the gap.
  const float share = speedDampTime > 0 ? 1 - std::exp(-Time::Delta() / speedDampTime) : 1;
  speedShown_ = Lerp(speedShown_, target, share);
  if (std::abs(speedShown_ - target) < 0.01f) speedShown_ = target;
  anim->SetFloat("Speed", speedShown_);
}

void CharacterMoveController::Jump() {
  if (jump && !anim->GetBool("Jump") && IsGrounded()) {
    anim->SetBool("Jump", true);
    SetFriction(0);
    rBody->SetVelocity(rBody->velocity() * Vec3{1, 0, 1});
    rBody->AddImpulse(kUp * (std::sqrt(2 * jumpHeight * std::abs(Physics::kGravity.y)) * rBody->mass));
  } else if (anim->GetBool("Jump") && rBody->velocity().y < 0 && IsGrounded()) {
    // Landing requires downward motion, because just after take-off the ground is still within
    // reach of the check.
    anim->SetBool("Grounded", true);
    SetFriction(kFriction);
    jump = false;
    anim->SetBool("Jump", false);
  }
}

void CharacterMoveController::Touch(const Hit& hit) {
  if (!enabled()) return;
  isColliding = true;
  if (hit.normal.y <= 0.1f) SetFriction(0);
  if (!hit.collider) return;
  if (hit.object().tag == "More" && NewMore) NewMore->ShowMorePanel(hit.object().name);
  // A body meeting a kinematic one hears of it alone: pass the bump on.
  if (auto* animal = hit.object().Get<AnimalsAI>(); animal && hit.object().tag != "Player")
    animal->Bumped(object());
}

void CharacterMoveController::OnCollisionExit(const Hit&) {
  isColliding = false;
  SetFriction(kFriction);
}

void CharacterMoveController::SetFriction(float friction) {
  if (col) col->friction = friction;
}

}  // namespace vornly::app
