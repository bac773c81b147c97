#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace vornly::content {

/// The colours of a square of level ground around the origin, and where water covers it.
class GroundMap {
 public:
  GroundMap(float half_side, float texels_per_unit, Color color);

  /// Land by default; with `depth` from 0.5 to 1, water over a bed of that colour.
  void Fill(std::span<const Vec3> polygon, Color color, float depth = 0);
  /// A trail along these (x, z) points.
  void Stroke(std::span<const Vec2> path, float width, Color color);
  /// Softens every edge, edges the water with sand and adds lighter and darker patches.
  void Weather();

  /// Draws it, as a child of `parent`.
  Object& AddGround(Object& parent) const;
  /// Grass and flowers where it is green, pebbles where it is bare and lilies on the water.
  void Dress(Object& parent, float plants_per_square_unit) const;

 private:
  Vec3 PlaceOf(int x, int y) const;
  IVec2 TexelOf(Vec3 place) const;
  template <class Function>
  void ForEachTexel(const Bounds& region, const Function& visit);
  void Blur();

  float half_side_;
  int size_;
  std::vector<Vec4> texels_;  // the colour, then the depth
};

/// A convex outline around `center`, counter-clockwise seen from above.
std::vector<Vec3> Oval(Vec2 center, Vec2 radii, float yaw = 0);

}  // namespace vornly::content
