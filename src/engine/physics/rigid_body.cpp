/*
 * Holds a body's motion state and decides when it sleeps. Changes that could set it moving reset
 * its still time, while the physics step adds to it.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/broadphase.h"
#include "engine/physics/collider.h"
#include "engine/physics/dynamics.h"

namespace vornly {
namespace {

constexpr float kRestAfter = 0.2f;

void ReviseColliders(const Object& object) {
  for (Collider* collider : object.GetAllInChildren<Collider>()) Broadphase::NoteRevised(*collider);
}

}  // namespace

RigidBody& RigidBody::FreezeRotation() {
  frozen_rotation = glm::bvec3(true);
  return *this;
}

RigidBody& RigidBody::SetGravity(bool on) {
  // `exchange` returns the old value, so setting the same one again does not wake the body.
  if (std::exchange(uses_gravity_, on) != on) Wake();
  return *this;
}

RigidBody& RigidBody::SetKinematic(bool kinematic) {
  if (std::exchange(is_kinematic_, kinematic) == kinematic) return *this;
  velocity_ = angular_velocity_ = kZero;
  Wake();
  return *this;
}

void RigidBody::SetVelocity(Vec3 velocity) {
  if (is_kinematic_ || !IsFinite(velocity)) return;
  velocity_ = velocity;
  // A velocity too small to move the body is stored but leaves it asleep.
  if (Length(velocity) > Dynamics::kStillSpeed) Wake();
}

bool RigidBody::is_resting() const { return still_time_ >= kRestAfter; }

void RigidBody::Wake() { still_time_ = 0; }

void RigidBody::OnEnable() {
  Wake();
  Dynamics::Bodies().Add(this);
  // Whether the object has a body matters to the colliders below it as well.
  ReviseColliders(object());
}

void RigidBody::OnDisable() {
  Dynamics::Bodies().Remove(this);
  ReviseColliders(object());
}

}  // namespace vornly
