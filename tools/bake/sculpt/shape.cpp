/*
 * Precomputes what the two kinds of solid need, so that each distance query is a few products and
 * a root or two.
 */
#include "bake/sculpt/shape.h"

namespace vornly::bake {

Solid Solid::Ellipsoid(Vec3 center, Vec3 radii, Quat rotation) {
  const glm::mat3 axes(Compose(kZero, rotation, radii));
  const glm::mat3 rows = glm::transpose(axes);
  Solid solid;
  solid.origin_ = center;
  // Along each axis a turned ellipsoid reaches as far as the length of that row of its matrix.
  // Radii 3, 1, 1 turned 45 degrees about z reach sqrt(4.5 + 0.5), about 2.24, along x.
  solid.bounds_ = Bounds::Around(center, 2.f * Vec3{Length(rows[0]), Length(rows[1]), Length(rows[2])});
  solid.to_unit_sphere_ = glm::inverse(axes);
  solid.inverse_radii_ = 1.f / radii;
  solid.least_radius_ = std::min({radii.x, radii.y, radii.z});
  return solid;
}

Solid Solid::Cone(Vec3 a, float radius_a, Vec3 b, float radius_b) {
  const float length = Distance(a, b);
  // This also catches two equal ends at one point, and so keeps the division by `length` and the
  // root below valid.
  if (length <= std::abs(radius_a - radius_b)) {  // one end swallows the other
    return Ellipsoid(radius_a > radius_b ? a : b, Vec3{std::max(radius_a, radius_b)});
  }
  Solid solid;
  solid.is_cone_ = true;
  solid.origin_ = a;
  solid.bounds_ = Bounds{a, a}.Grown(radius_a);
  solid.bounds_.Include(Bounds{b, b}.Grown(radius_b));
  solid.axis_ = (b - a) / length;
  solid.length_ = length;
  solid.radius_a_ = radius_a;
  solid.radius_b_ = radius_b;
  solid.sine_ = (radius_a - radius_b) / length;
  solid.cosine_ = std::sqrt(1 - solid.sine_ * solid.sine_);
  return solid;
}

float Solid::EllipsoidDistance(Vec3 point) const {
  const Vec3 q = to_unit_sphere_ * (point - origin_);
  const float k0 = Length(q), k1 = Length(q * inverse_radii_);
  // At the centre `k1` is 0. Elsewhere inside, the estimate could fall below the deepest possible
  // distance, so it is clamped.
  return k1 > 0 ? std::max(k0 * (k0 - 1) / k1, -least_radius_) : -least_radius_;
}

float Solid::ConeDistance(Vec3 point) const {
  const Vec3 offset = point - origin_;
  const float y = Dot(offset, axis_), x = Length(offset - axis_ * y);
  // Measured along the sloping side, not the axis: before its start end A is nearest, past its end
  // B is. Between them, radii 2 and 1 at length 2 give a sine of 0.5, and the axis point at B
  // yields 0.5 * 2 - 2 = -1, just its radius.
  const float along_side = cosine_ * y - sine_ * x;
  if (along_side < 0) return Length(offset) - radius_a_;
  if (along_side > cosine_ * length_) return Length(offset - axis_ * length_) - radius_b_;
  return cosine_ * x + sine_ * y - radius_a_;
}

}  // namespace vornly::bake
