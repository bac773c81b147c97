#pragma once

#include <limits>
#include <optional>
#include <span>

#include "engine/core/math.h"

namespace vornly {

/// A rectangle by its bottom-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static Rect Around(Vec2 center, Vec2 size) { return Between(center - size * 0.5f, center + size * 0.5f); }

  bool empty() const { return width <= 0 || height <= 0; }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return min() + size() * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  Rect Grown(float margin) const { return Between(min() - margin, max() + margin); }
  Rect Intersection(const Rect& other) const {
    return Between(glm::max(min(), other.min()), glm::min(max(), other.max()));
  }
  Rect Union(const Rect& other) const {
    return Between(glm::min(min(), other.min()), glm::max(max(), other.max()));
  }
  Rect Moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
  /// The shortest move along one axis that takes it off `other`; none when they do not meet.
  Vec2 PushedOff(const Rect& other) const {
    const Rect overlap = Intersection(other);
    if (overlap.empty()) return {};
    const Vec2 away = center() - other.center();
    if (overlap.width < overlap.height) return {away.x < 0 ? -overlap.width : overlap.width, 0};
    return {0, away.y < 0 ? -overlap.height : overlap.height};
  }
  bool operator==(const Rect&) const = default;
};

/// The shortest move that takes `rect` inside `area` and off all of `obstacles`; where no move clears them
/// all, the one that leaves the least of it covered.
Vec2 ShiftClear(const Rect& rect, const Rect& area, std::span<const Rect> obstacles);

/// A box along the axes. It starts empty.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  bool empty() const { return min.x > max.x; }
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return empty() ? kZero : max - min; }
  Vec3 extents() const { return size() * 0.5f; }

  void Include(Vec3 point) { Include(Bounds{point, point}); }
  void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
  Bounds Grown(float margin) const { return {min - margin, max + margin}; }
  Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
  bool Contains(Vec3 point) const { return Overlaps({point, point}); }
  bool Overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
  }

  /// The smallest box that holds this one after `matrix`.
  Bounds Transformed(const Mat4& matrix) const {
    if (empty()) return *this;
    const Vec3 s = size();
    return Around(
        TransformPoint(matrix, center()),
        glm::abs(Vec3(matrix[0])) * s.x + glm::abs(Vec3(matrix[1])) * s.y + glm::abs(Vec3(matrix[2])) * s.z);
  }
};

struct Ray {
  Vec3 origin{};
  Vec3 direction = kForward;  // of length 1

  Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vec3 normal = kUp;
  float offset = 0;

  static Plane Through(Vec3 point, Vec3 normal) { return {normal, -Dot(normal, point)}; }

  /// Positive on the side that the normal points to.
  float DistanceTo(Vec3 point) const { return Dot(normal, point) + offset; }

  /// How far along the ray the plane lies, if it lies ahead.
  std::optional<float> Cast(const Ray& ray) const {
    const float approach = Dot(normal, ray.direction);
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    const float distance = -DistanceTo(ray.origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
  }
};

}  // namespace vornly
