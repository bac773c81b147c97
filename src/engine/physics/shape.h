#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/convex.h"
#include "engine/resources/cache.h"
#include "engine/resources/mesh_data.h"

namespace vornly {

/// A collider's geometry at one pose, in the world. Never changes, and may be read from any thread.
class Shape {
 public:
  using PieceVisitor = std::function<void(const Convex&)>;
  using TriangleVisitor = std::function<void(Vec3, Vec3, Vec3)>;

  /// All that lies within `radius` of the line from `a` to `b`.
  static std::unique_ptr<Shape> Round(Vec3 a, Vec3 b, float radius);
  /// A cube with sides of 1, after `pose`.
  static std::unique_ptr<Shape> Box(const Mat4& pose);
  static std::unique_ptr<Shape> Hull(const Asset<MeshData>& mesh, const Mat4& pose);
  static std::unique_ptr<Shape> Triangles(const Asset<MeshData>& mesh, const Mat4& pose);

  virtual ~Shape() = default;

  const Bounds& bounds() const { return bounds_; }
  /// Where the ray first enters it.
  virtual std::optional<Approach> CastRay(const Ray& ray, float distance) const = 0;
  /// Its convex pieces, leaving out some that are not in `region`.
  virtual void ForEachPiece(const Bounds& region, const PieceVisitor& visit) const = 0;
  /// Its surface, clockwise from outside, leaving out some that is not in `region`. A curved one is rough.
  virtual void ForEachTriangle(const Bounds& region, const TriangleVisitor& visit) const = 0;

  bool Overlaps(const Convex& convex) const;
  bool Overlaps(const Shape& other) const;
  /// The first touch of `moving`, as in `Sweep`.
  std::optional<Approach> Cast(const Convex& moving, Vec3 direction, float distance) const;

 protected:
  Bounds bounds_;
};

}  // namespace vornly
