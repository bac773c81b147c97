/*
 * Implements the round shape, a ball or a capsule, and the overlap and sweep tests that work for
 * every shape. Those tests know a shape only through its convex pieces: they ask for the pieces
 * near a region and compare them one at a time. Ray casts do not go that way, and the round shape
 * solves its own directly, as two balls and a side.
 */
#include "engine/physics/shape.h"

#include <array>

namespace vornly {
namespace {

class RoundShape final : public Shape {
 public:
  RoundShape(Vec3 a, Vec3 b, float radius) : ends_{a, b}, radius_(radius) {
    bounds_ = convex().ComputeBounds();
  }

  std::optional<Approach> CastRay(const Ray& ray, float distance) const override {
    // A ray that starts inside or on the surface hits nothing.
    if (Distance(ray.origin, NearestOnAxis(ray.origin)) <= radius_) return std::nullopt;
    std::optional<float> nearest;
    const auto consider = [&](std::optional<float> entry) {
      // Until something is found, the ray's full distance is the limit.
      if (entry && *entry <= nearest.value_or(distance)) nearest = entry;
    };
    for (const Vec3 end : ends_) consider(EnterBall(ray.origin - end, ray.direction));

    // Seen along the axis, the side is a ball too.
    const Vec3 axis = Normalized(ends_[1] - ends_[0]), from = ray.origin - ends_[0];
    // The projected direction is not made unit length again, so the entry is still a distance
    // along the original ray.
    if (const auto entry = EnterBall(ProjectOnPlane(from, axis), ProjectOnPlane(ray.direction, axis))) {
      const float along = Dot(from + ray.direction * *entry, axis);
      // Beyond the ends only the two balls count. A ball has no length between its ends, so
      // nothing passes here.
      if (along > 0 && along < Distance(ends_[0], ends_[1])) consider(entry);
    }
    if (!nearest) return std::nullopt;
    const Vec3 point = ray.At(*nearest);
    return Approach{*nearest, point, Normalized(point - NearestOnAxis(point))};
  }

  void ForEachPiece(const Bounds&, const PieceVisitor& visit) const override { visit(convex()); }

  // An eight-sided post.
  void ForEachTriangle(const Bounds&, const TriangleVisitor& visit) const override {
    const Quat turn = ends_[0] == ends_[1] ? kNoRotation : FromToRotation(kUp, ends_[1] - ends_[0]);
    // An upright post of radius 1 with ends at heights 0 and 2 has its lower ring at -1, its upper
    // ring at 2 and its tip at 3 + 0.5 = 3.5.
    const Vec3 cap = turn * kUp * radius_, bottom = ends_[0] - cap, top = ends_[1] + cap;
    const auto spoke = [&](int i) { return turn * Euler(0, i * 45.f, 0) * kForward * radius_; };
    for (int i = 0; i < 8; ++i) {
      const Vec3 a = spoke(i), b = spoke(i + 1);
      visit(top + cap * 0.5f, top + a - cap, top + b - cap);
      visit(bottom + a, bottom + b, top + b - cap);
      visit(bottom + a, top + b - cap, top + a - cap);
    }
  }

 private:
  Convex convex() const { return {std::span(ends_).first(ends_[0] == ends_[1] ? 1 : 2), radius_}; }

  Vec3 NearestOnAxis(Vec3 point) const {
    const Vec3 axis = ends_[1] - ends_[0];
    // Equal ends would otherwise divide by zero.
    return axis == kZero ? ends_[0] : Lerp(ends_[0], ends_[1], Dot(point - ends_[0], axis) / Dot(axis, axis));
  }

  /// For a ball of our radius at the origin.
  std::optional<float> EnterBall(Vec3 from, Vec3 direction) const {
    const float pace = LengthSquared(direction);
    // Along the capsule's axis the projected direction vanishes, and the side cannot be entered.
    if (pace < 1e-12f) return std::nullopt;
    const float closest = -Dot(from, direction) / pace;
    // From 3 away with radius 1 and direction of length 1, straight at the center: closest is 3,
    // depth 1, entry 3 - 1 = 2. At half that length closest is 6 and entry 6 - 2 = 4, the same
    // point.
    const float depth = radius_ * radius_ - LengthSquared(from + direction * closest);
    if (depth < 0) return std::nullopt;
    const float entry = closest - std::sqrt(depth / pace);
    return entry >= 0 ? std::optional(entry) : std::nullopt;
  }

  std::array<Vec3, 2> ends_;
  float radius_;
};

}  // namespace

std::unique_ptr<Shape> Shape::Round(Vec3 a, Vec3 b, float radius) {
  return std::make_unique<RoundShape>(a, b, radius);
}

// Touching counts as overlap. The visitor cannot stop the walk, but once a piece overlaps the rest
// are no longer measured.
bool Shape::Overlaps(const Convex& convex) const {
  bool overlaps = false;
  ForEachPiece(convex.ComputeBounds(),
               [&](const Convex& piece) { overlaps = overlaps || Separation(convex, piece).distance <= 0; });
  return overlaps;
}

bool Shape::Overlaps(const Shape& other) const {
  bool overlaps = false;
  other.ForEachPiece(bounds_, [&](const Convex& piece) { overlaps = overlaps || Overlaps(piece); });
  return overlaps;
}

std::optional<Approach> Shape::Cast(const Convex& moving, Vec3 direction, float distance) const {
  Bounds region = moving.ComputeBounds();
  // Covers the start and the end of the movement, and so the straight path between them.
  region.Include(Bounds{region.min + direction * distance, region.max + direction * distance});
  std::optional<Approach> first;
  ForEachPiece(region, [&](const Convex& piece) {
    const auto touch = Sweep(moving, direction, distance, piece);
    if (touch && (!first || touch->distance < first->distance)) first = touch;
  });
  return first;
}

}  // namespace vornly
