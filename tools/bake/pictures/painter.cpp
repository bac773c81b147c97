/*
 * Describes flat shapes as distance functions and paints them into a bitmap. Each operation wraps
 * copies of its operands in a new function, so a figure stays valid after those it was made from
 * are gone. Nothing is drawn until a fill evaluates the finished function at every texel, and
 * later fills cover earlier ones.
 */
#include "bake/pictures/painter.h"

#include "bake/sculpt/shape.h"

namespace vornly::bake {
namespace {

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  return Distance(p, Lerp(a, b, Dot(p - a, b - a) / Dot(b - a, b - a)));
}

}  // namespace

Figure Figure::Disc(float radius) {
  return Figure([=](Vec2 p) { return Length(p) - radius; });
}

Figure Figure::Line(Vec2 from, Vec2 to, float radius) {
  return Figure([=](Vec2 p) { return DistanceToSegment(p, from, to) - radius; });
}

Figure Figure::Polygon(Outline outline) {
  return Figure([outline = std::move(outline)](Vec2 p) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
      const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
      nearest = std::min(nearest, DistanceToSegment(p, a, b));
      // Each edge that crosses the point's height to its right flips `inside`. Comparing both ends
      // with the same `>` counts a shared corner once and skips level edges, which would divide by
      // zero.
      inside ^= (a.y > p.y) != (b.y > p.y) && p.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, p.y));
    }
    return inside ? -nearest : nearest;
  });
}

Figure Figure::Move(Vec2 offset) const {
  return Figure([*this, offset](Vec2 p) { return distance_(p - offset); });
}

Figure Figure::Scale(float factor) const {
  // Multiplying back keeps the result a true distance: a disc of radius 1 scaled by 2 gives 1 at
  // (3, 0). The factor must not be 0.
  return Figure([*this, factor](Vec2 p) { return distance_(p / factor) * factor; });
}

Figure Figure::Grow(float amount) const {
  return Figure([*this, amount](Vec2 p) { return distance_(p) - amount; });
}

Figure Figure::Edge(float width) const {
  return Figure([*this, width](Vec2 p) { return std::abs(distance_(p)) - width / 2; });
}

Figure Figure::Join(const Figure& other, float blend) const {
  return Figure([*this, other, blend](Vec2 p) { return SmoothMin(distance_(p), other(p), blend); });
}

Painter::Painter(int size, Color background) : bitmap_(Bitmap::Filled(size, size, background)) {}

Painter& Painter::Fill(const Figure& figure, Color color, float blur) {
  return Fill(
      figure, [color](Vec2) { return color; }, blur);
}

Painter& Painter::Fill(const Figure& figure, const std::function<Color(Vec2)>& color, float blur) {
  // At least three quarters of a texel of fade smooths even an edge with no blur.
  const float texel = 2.f / bitmap_.width, fade = std::max(blur, texel * 0.75f);
  for (int y = 0; y < bitmap_.height; ++y) {
    for (int x = 0; x < bitmap_.width; ++x) {
      const Vec2 p = (Vec2(x, y) + 0.5f) * texel - 1.f;
      const Color paint = color(p), below = bitmap_.at(x, y).ToColor();
      // The limits run backwards, so cover is full inside, half on the edge and none outside.
      const float cover = paint.a * SmoothStep(fade, -fade, figure(p));
      const float alpha = Lerp(below.a, 1, cover);
      // Dividing by the new alpha keeps a clear background out of the paint: half cover over alpha
      // 0 gives alpha 0.5 and pure paint, while over alpha 1 it mixes evenly. With no cover over a
      // clear texel this would be 0 / 0, hence the test.
      if (cover > 0)
        bitmap_.at(x, y) = Bitmap::Pixel::From(Lerp(below, paint, cover / alpha).WithAlpha(alpha));
    }
  }
  return *this;
}

}  // namespace vornly::bake
