/*
 * Ties colliders to the world: object and setter changes become broadphase notes, while the
 * geometry itself is built only when asked for. `shape` keeps the last result in the proxy and
 * calls the subclass's `MakeShape` when the pose or a setting has changed. Bounds and closest
 * points are read from that shape.
 */
#include "engine/physics/collider.h"

#include "engine/physics/broadphase.h"

namespace vornly {
namespace {

uint64_t colliders_made = 0;

Vec3 ScaleOf(const Mat4& pose) {
  return {Length(Vec3(pose[0])), Length(Vec3(pose[1])), Length(Vec3(pose[2]))};
}

}  // namespace

Collider::Collider() : proxy_(std::make_unique<Proxy>()) { proxy_->serial = ++colliders_made; }

Collider::~Collider() = default;

RigidBody* Collider::body() const {
  for (const Object* holder = &object(); holder; holder = holder->parent()) {
    // A body that is not live is passed over, and the search goes on above it.
    if (RigidBody* found = holder->Get<RigidBody>(); found && found->live()) return found;
  }
  return nullptr;
}

const Shape& Collider::shape() const {
  const Mat4& pose = object().local_to_world();
  // `shaped_at` holds the object's pose without the centre, so a new centre arrives through
  // `reshape`. A rebuild destroys the old shape, so don't keep the returned reference across
  // changes.
  if (std::exchange(proxy_->reshape, false) || pose != proxy_->shaped_at) {
    proxy_->shaped_at = pose;
    proxy_->shape = MakeShape(glm::translate(pose, center_));
  }
  return *proxy_->shape;
}

Bounds Collider::bounds() const { return shape().bounds(); }

Vec3 Collider::ClosestPoint(Vec3 point) const {
  std::optional<Approach> nearest;
  shape().ForEachPiece(bounds(), [&](const Convex& piece) {
    // The point is treated as a hull of one point with radius zero, so a gap near or below zero
    // means it lies inside.
    const Approach gap = Separation({{&point, 1}}, piece);
    if (!nearest || gap.distance < nearest->distance) nearest = gap;
  });
  return nearest && nearest->distance > 1e-4f ? nearest->point : point;
}

void Collider::Reshape() {
  proxy_->reshape = true;
  Broadphase::NoteRevised(*this);
}

void Collider::OnCreate() { WatchObject(); }

void Collider::OnEnable() { Broadphase::NoteRevised(*this); }

void Collider::OnDisable() { Broadphase::Remove(*this); }

void Collider::OnObjectChanged(Change change) {
  change == Change::Moved ? Broadphase::NoteMoved(*this) : Broadphase::NoteRevised(*this);
}

std::unique_ptr<Shape> BoxCollider::MakeShape(const Mat4& pose) const {
  return Shape::Box(glm::scale(pose, size_));
}

std::unique_ptr<Shape> SphereCollider::MakeShape(const Mat4& pose) const {
  const Vec3 scale = ScaleOf(pose);
  return Shape::Round(pose[3], pose[3], radius_ * std::max({scale.x, scale.y, scale.z}));
}

std::unique_ptr<Shape> CapsuleCollider::MakeShape(const Mat4& pose) const {
  const int along = static_cast<int>(axis_);
  const Vec3 scale = ScaleOf(pose), middle = pose[3];
  const float radius = radius_ * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  // Half the height less the round end: height 2 and radius 0.5 put the core's ends 0.5 from the
  // middle. When the radius outgrows half the height, the reach is 0 and a sphere remains.
  const Vec3 reach = Normalized(Vec3(pose[along])) * std::max(0.f, height_ * scale[along] / 2 - radius);
  return Shape::Round(middle - reach, middle + reach, radius);
}

std::unique_ptr<Shape> MeshCollider::MakeShape(const Mat4& pose) const {
  // `shape` dereferences whatever it gets, so a missing or empty mesh becomes a single point.
  if (!mesh_ || mesh_->triangle_count() == 0) return Shape::Round(pose[3], pose[3], 0);
  return convex_ ? Shape::Hull(mesh_, pose) : Shape::Triangles(mesh_, pose);
}

}  // namespace vornly
