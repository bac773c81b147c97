#pragma once

#include "engine/scene/object.h"

namespace vornly {

/// Lets the physics step move its object, with the colliders at and below it. It turns about the object's
/// origin. Setting the object's pose puts the body there.
class RigidBody : public Component {
 public:
  float mass = 1;
  float drag = 0;  // the share of its speed lost in a second
  float angular_drag = 0.05f;
  /// Along and about the world's x, y and z.
  glm::bvec3 frozen_position{false};
  glm::bvec3 frozen_rotation{false};

  RigidBody& FreezeRotation();
  RigidBody& SetGravity(bool on);
  /// A kinematic body moves only with its object. It pushes other bodies and sets off triggers.
  bool is_kinematic() const { return is_kinematic_; }
  RigidBody& SetKinematic(bool kinematic);

  Vec3 velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity);
  /// Degrees a second about the world's axes.
  Vec3 angular_velocity() const { return angular_velocity_; }
  void AddImpulse(Vec3 impulse) { SetVelocity(velocity_ + impulse / mass); }

  /// A body that has come to rest costs nothing until something disturbs it.
  bool is_resting() const;
  void Wake();

 private:
  friend class Dynamics;

  void OnEnable() override;
  void OnDisable() override;

  Vec3 velocity_ = kZero;
  Vec3 angular_velocity_ = kZero;
  float still_time_ = 0;
  bool uses_gravity_ = true;
  bool is_kinematic_ = false;
};

}  // namespace vornly
