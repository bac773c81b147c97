/*
 * Keeps each pose relative to the parent and works out the world pose only when it is read. Local
 * setters mark the object and its descendants stale, and the next read rebuilds what it needs,
 * ancestors first. World setters convert through the parent and end in the local ones.
 */
#include "engine/scene/interpolation.h"
#include "engine/scene/object.h"

namespace vornly {

Object& Object::SetLocalPosition(Vec3 position) {
  if (position == local_position_) return *this;
  Interpolation::BeforeMove(*this);
  local_position_ = position;
  MarkStale();
  return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
  if (rotation == local_rotation_) return *this;
  Interpolation::BeforeMove(*this);
  local_rotation_ = rotation;
  MarkStale();
  return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(local_scale_, scale) != scale) MarkStale();
  return *this;
}

Quat Object::rotation() const {
  if (stale_) UpdateWorldPose();
  return rotation_;
}

Vec3 Object::world_scale() const { return parent_ ? parent_->world_scale() * local_scale_ : local_scale_; }

Object& Object::SetPosition(Vec3 position) {
  if (!parent_) return SetLocalPosition(position);
  // A parent scaled to nothing has no inverse.
  const Vec3 local = parent_->InverseTransformPoint(position);
  return IsFinite(local) ? SetLocalPosition(local) : *this;
}

Object& Object::SetRotation(Quat rotation) {
  // World rotation is the parent's times the local one, so the parent's inverse goes on the left.
  // Normalizing keeps rounding errors from building up.
  return SetLocalRotation(parent_ ? glm::normalize(Inverse(parent_->rotation()) * rotation) : rotation);
}

Object& Object::LookAt(Vec3 target, Vec3 world_up) {
  const Vec3 direction = Normalized(target - position());
  return direction == kZero ? *this : SetRotation(LookRotation(direction, world_up));
}

void Object::MarkStale() {
  // A stale object has only stale descendants, so the walk can stop. Several moves without a read
  // between them thus send Moved once.
  if (std::exchange(stale_, true)) return;
  Notify(Component::Change::Moved);
  for (Object* child : children_) child->MarkStale();
}

void Object::UpdateWorldPose() const {
  local_to_world_ = Compose(local_position_, local_rotation_, local_scale_);
  rotation_ = local_rotation_;
  if (parent_) {
    local_to_world_ = parent_->local_to_world() * local_to_world_;
    // The parent's rotation_ can be read directly only because local_to_world() on the line above
    // has just refreshed it.
    rotation_ = parent_->rotation_ * rotation_;
  }
  stale_ = false;
}

}  // namespace vornly
