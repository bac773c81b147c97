#pragma once

#include <functional>

#include "bake/props/outlines.h"
#include "engine/resources/bitmap.h"

namespace vornly::bake {

/// A flat shape as the signed distance to its edge, negative inside.
class Figure {
 public:
  static Figure Disc(float radius);
  static Figure Line(Vec2 from, Vec2 to, float radius);
  static Figure Polygon(Outline outline);

  float operator()(Vec2 point) const { return distance_(point); }

  Figure Move(Vec2 offset) const;
  Figure Scale(float factor) const;
  /// Rounds its corners as it grows.
  Figure Grow(float amount) const;
  /// A band along its edge.
  Figure Edge(float width) const;
  /// Both, filleted over `blend` where they meet.
  Figure Join(const Figure& other, float blend = 0) const;

 private:
  explicit Figure(std::function<float(Vec2)> distance) : distance_(std::move(distance)) {}

  std::function<float(Vec2)> distance_;
};

/// Paints figures over each other on a square that runs from -1 to 1, with y up.
class Painter {
 public:
  /// Clear texels keep the background's colour, which filtering mixes into edges.
  explicit Painter(int size, Color background = kWhite.WithAlpha(0));

  /// The edge fades over `blur` to either side, and is never jagged.
  Painter& Fill(const Figure& figure, Color color, float blur = 0);
  Painter& Fill(const Figure& figure, const std::function<Color(Vec2)>& color, float blur = 0);

  const Bitmap& bitmap() const { return bitmap_; }

 private:
  Bitmap bitmap_;
};

}  // namespace vornly::bake
