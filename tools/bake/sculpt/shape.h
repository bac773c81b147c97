#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace vornly::bake {

/// The lesser of two distances, rounded off where they are within `blend` of each other.
inline float SmoothMin(float a, float b, float blend) {
  const float overlap = blend - std::abs(a - b);
  return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}

/// An ellipsoid, or a cone with round ends, as a signed distance.
class Solid {
 public:
  static Solid Ellipsoid(Vec3 center, Vec3 radii, Quat rotation = kNoRotation);
  static Solid Cone(Vec3 a, float radius_a, Vec3 b, float radius_b);

  /// Negative inside. Exact for a cone; for an ellipsoid, only near its surface.
  float DistanceTo(Vec3 point) const { return is_cone_ ? ConeDistance(point) : EllipsoidDistance(point); }
  const Bounds& bounds() const { return bounds_; }

 private:
  float EllipsoidDistance(Vec3 point) const;
  float ConeDistance(Vec3 point) const;

  bool is_cone_ = false;
  Vec3 origin_{};  // the centre, or end A
  Bounds bounds_;

  glm::mat3 to_unit_sphere_{1};
  Vec3 inverse_radii_{};
  float least_radius_ = 0;

  Vec3 axis_{};
  float length_ = 0, radius_a_ = 0, radius_b_ = 0;
  float sine_ = 0, cosine_ = 1;  // of the side's slope
};

/// One stroke of a sculpt.
struct Shape {
  enum class Op { Add, Cut, Paint };

  Solid solid;
  Op op = Op::Add;
  Color color;
  float blend = 0;
  int bone = -1;          // every add has one
  bool is_glint = false;  // a catch-light, drawn unlit
};

}  // namespace vornly::bake
