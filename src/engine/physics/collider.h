#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/resources/cache.h"
#include "engine/resources/mesh_data.h"
#include "engine/scene/object.h"

namespace vornly {

class RigidBody;
class Shape;
struct Proxy;

/// A shape that queries find and bodies meet. It follows its object's pose, scale and layer, and belongs to
/// the nearest body at or above it. The setters work at any time.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  /// In the object's space.
  Vec3 center() const { return center_; }
  Collider& SetCenter(Vec3 center) { return Update(*this, center_, center); }
  /// A trigger stops nothing; it only reports what overlaps it.
  bool is_trigger() const { return is_trigger_; }
  Collider& SetTrigger(bool trigger) { return Update(*this, is_trigger_, trigger); }
  /// Of two that touch, the lower counts.
  float friction = 0.6f;

  RigidBody* body() const;
  /// These two are in the world, and also answer while the collider is off.
  Bounds bounds() const;
  /// The point itself when it lies inside.
  Vec3 ClosestPoint(Vec3 point) const;

  /// Its geometry where it now stands. For the engine.
  const Shape& shape() const;
  Proxy& proxy() const { return *proxy_; }

 protected:
  template <class Self, class Value>
  Self& Update(Self& self, Value& field, const Value& value) {
    if (std::exchange(field, value) != value) Reshape();
    return self;
  }

 private:
  /// `pose` leads from the collider's centre to the world.
  virtual std::unique_ptr<Shape> MakeShape(const Mat4& pose) const = 0;
  void Reshape();

  void OnCreate() final;
  void OnEnable() final;
  void OnDisable() final;
  void OnObjectChanged(Change change) final;

  std::unique_ptr<Proxy> proxy_;
  Vec3 center_ = kZero;
  bool is_trigger_ = false;
};

class BoxCollider : public Collider {
 public:
  Vec3 size() const { return size_; }
  BoxCollider& SetSize(Vec3 size) { return Update(*this, size_, size); }

 private:
  std::unique_ptr<Shape> MakeShape(const Mat4& pose) const override;

  Vec3 size_ = kOne;
};

/// Stays round: it takes the largest of its object's scales.
class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  SphereCollider& SetRadius(float radius) { return Update(*this, radius_, radius); }

 private:
  std::unique_ptr<Shape> MakeShape(const Mat4& pose) const override;

  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  enum class Axis { X, Y, Z };

  float radius() const { return radius_; }
  CapsuleCollider& SetRadius(float radius) { return Update(*this, radius_, radius); }
  /// From tip to tip.
  float height() const { return height_; }
  CapsuleCollider& SetHeight(float height) { return Update(*this, height_, height); }
  Axis axis() const { return axis_; }
  CapsuleCollider& SetAxis(Axis axis) { return Update(*this, axis_, axis); }

 private:
  std::unique_ptr<Shape> MakeShape(const Mat4& pose) const override;

  float radius_ = 0.5f;
  float height_ = 2;
  Axis axis_ = Axis::Y;
};

/// The mesh's triangles, which rays hit from the front only; or, when convex, the solid hull around them.
/// On a moving body or as a trigger it should be convex.
class MeshCollider : public Collider {
 public:
  MeshCollider& SetMesh(const Asset<MeshData>& mesh) { return Update(*this, mesh_, mesh); }
  MeshCollider& SetConvex(bool convex) { return Update(*this, convex_, convex); }

 private:
  std::unique_ptr<Shape> MakeShape(const Mat4& pose) const override;

  Asset<MeshData> mesh_;
  bool convex_ = false;
};

}  // namespace vornly
