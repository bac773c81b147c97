/*
 * Paints a box or sprite in layers: the shadow, then the body as one patch or nine slices, then
 * the outline. A partial fill leaves that order alone and sets `painter.cuts` first, so the cuts
 * trim patches of all three layers. A radial fill beyond half a turn paints the layers twice, once
 * for each sector.
 */
#include "engine/ui/image.h"

#include "engine/ui/draw/painter.h"

namespace vornly {
namespace {

/// Keeps what lies clockwise of a ray from `center`, within half a turn. Turns count from the top.
Painter::HalfPlane ClockwiseOf(Vec2 center, float turns) {
  // The normal points a quarter turn clockwise of the ray. At 0 turns it is (1, 0) and keeps the
  // right half; at 0.25 it is (0, -1) and keeps the lower half.
  const Vec2 normal{std::cos(turns * 2 * kPi), -std::sin(turns * 2 * kPi)};
  return {normal, Dot(normal, center)};
}

// A 2 by 1 shape in a 100 by 100 box becomes 100 by 50.
Rect Fitted(const Rect& rect, Vec2 shape) {
  return Rect::Around(rect.center(), shape * std::min(rect.width / shape.x, rect.height / shape.y));
}

}  // namespace

void Image::Paint(Painter& painter, const Rect& whole) {
  const Rect rect = sprite && keep_aspect ? Fitted(whole, sprite->region.size()) : whole;
  if (fill == Fill::Whole || fill_amount >= 1) return PaintParts(painter, rect);
  // NaN fails this test too and paints nothing.
  if (!(fill_amount > 0)) return;

  if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
    // Anticlockwise fills end at the top: an amount of 0.3 covers turns 0.7 to 1.
    const float first = fill == Fill::Clockwise ? 0 : 1 - fill_amount, last = first + fill_amount;
    // Two cuts can keep no more than half a turn.
    for (float from = first; from < last; from += 0.5f) {
      const float to = std::min(from + 0.5f, last);
      // The second ray is turned by half, so it keeps what lies before `to`. An amount of 0.75 is
      // painted as 0 to 0.5, then 0.5 to 0.75.
      painter.cuts = {ClockwiseOf(rect.center(), from), ClockwiseOf(rect.center(), to + 0.5f)};
      PaintParts(painter, rect);
    }
    return;
  }

  const bool sideways = fill == Fill::Rightward || fill == Fill::Leftward;
  const Vec2 way =
      (sideways ? Vec2{1, 0} : Vec2{0, 1}) * (fill == Fill::Rightward || fill == Fill::Upward ? 1.f : -1.f);
  // Rightward at 0.25 in a box 100 wide, the front is 25 left of the centre, and the cut keeps
  // what lies behind it.
  const Vec2 front = rect.center() + way * rect.size() * (fill_amount - 0.5f);
  painter.cuts = {{-way, -Dot(way, front)}};
  PaintParts(painter, rect);
}

void Image::PaintParts(Painter& painter, const Rect& rect) const {
  const Color presence = kWhite.WithAlpha(color.a > 0 ? color.a : 1);
  const float radius = std::min({corner_radius, rect.width / 2, rect.height / 2});

  if (shadow.color.a > 0) {
    const Color shade = shadow.color * presence;
    // A sprite may have clear texels, so only a plain box at full alpha can hide its shadow.
    const bool opaque = !sprite && color.a * painter.alpha() >= 1;
    painter.Paint({.rect = Rect::Around(rect.center() + shadow.offset, rect.size()),
                   .bottom = shade,
                   .top = shade,
                   .radius = radius + shadow.blur / 4,
                   .blur = shadow.blur,
                   .hidden = opaque ? rect.Grown(-radius / 2 - 2) : Rect{}});
  }

  const Sprite::Border border = sprite ? sprite->border : Sprite::Border{};
  if (border.left + border.right + border.bottom + border.top > 0) {
    PaintSlices(painter, rect);
  } else {
    // Under an outline the edge is drawn in a little, or its colour would fringe the outline's.
    const float inset = outline.color.a >= 1 ? std::min(outline.width / 2, 1.f) : 0;
    painter.Paint({.rect = rect.Grown(-inset),
                   .bottom = color.Scaled(1 - gradient / 4),
                   .top = Lerp(color, kWhite.WithAlpha(color.a), gradient),
                   .texture = sprite ? sprite->texture.get() : nullptr,
                   .uv = sprite ? sprite->uv() : Rect{},
                   .radius = std::max(radius - inset, 0.f)});
  }

  if (outline.width > 0) {
    const Color line = outline.color * presence;
    painter.Paint({.rect = rect, .bottom = line, .top = line, .radius = radius, .hollow = outline.width});
  }
}

void Image::PaintSlices(Painter& painter, const Rect& rect) const {
  const Vec2 low{sprite->border.left, sprite->border.bottom}, high{sprite->border.right, sprite->border.top};
  // Borders too big for the box shrink in proportion: 30 + 30 in a width of 40 become 20 each.
  // They never grow, and the floor of 1e-3 avoids dividing by zero.
  const Vec2 squeeze = glm::min(rect.size() / glm::max(low + high, 1e-3f), 1.f);
  const Rect uv = sprite->uv();
  const Vec2 texel = uv.size() / sprite->region.size();
  const Vec2 places[] = {rect.min(), rect.min() + low * squeeze, rect.max() - high * squeeze, rect.max()};
  const Vec2 uvs[] = {uv.min(), uv.min() + low * texel, uv.max() - high * texel, uv.max()};

  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const Vec2* lines) {
        return Rect::Between({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
      };
      painter.Paint({cell(places), color, color, sprite->texture.get(), cell(uvs)});
    }
  }
}

}  // namespace vornly
