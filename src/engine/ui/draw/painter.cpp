/*
 * Turns what visuals paint into polygons in pixels and hands them to the mesh. Walking a tree sets
 * the transform, clip and tint for each element, and the paint calls read these, so they must run
 * within that element's turn. A patch becomes one plain or soft quad, or a soft rim with an
 * optional plain middle, while text becomes a quad for each glyph that has a picture. Both build
 * their quad in the shared `polygon_` buffer, which `AddPolygon` trims to the clip.
 */
#include "engine/ui/draw/painter.h"

#include "engine/render/texture.h"
#include "engine/ui/draw/glyph_atlas.h"
#include "engine/ui/visual.h"

namespace vornly {
namespace {

constexpr float kEdgePixels = 1.4f;
constexpr float kArcDepth = 0.3f;        // how far a corner's arc cuts in along the diagonal, in radii
constexpr float kWorthSplitting = 4000;  // pixels
constexpr float kLargestGlyph = 1000;    // pixels
constexpr Vec2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

Vec2 PointOf(const Rect& rect, Vec2 fraction) { return glm::mix(rect.min(), rect.max(), fraction); }

CanvasVertex Mix(const CanvasVertex& a, const CanvasVertex& b, float t) {
  return {glm::mix(a.position, b.position, t), glm::mix(a.coordinates, b.coordinates, t), a.shape,
          glm::mix(a.color, b.color, t)};
}

// Rounding to a fixed fraction of a pixel lets nearly equal sizes share one atlas picture.
uint16_t Steps(float pixels) { return static_cast<uint16_t>(RoundToInt(pixels * GlyphRequest::kSteps)); }

}  // namespace

void Painter::PaintTree(Object& root, const Affine& to_pixels, std::optional<Rect> area) {
  pixels_per_unit_ = Length(to_pixels.x);
  const auto paint = [this](Element& element, const Inherited& state) {
    to_pixels_ = state.to_canvas;
    clip_ = state.clip;
    // A scale near zero would ruin the division in `Paint` and the logarithm in `PaintGlyphs`.
    if (scale() < 1e-4f || (clip_ && clip_->empty())) return;
    for (Visual* visual : element.visuals()) {
      if (!visual || !visual->live()) continue;
      tint_ = visual->fade();
      tint_.a *= state.alpha;
      if (tint_.a > 0) visual->Paint(*this, element.rect());
      cuts.clear();
    }
  };
  WalkElements(root, WalkFor::Drawing, paint, {to_pixels, 1, area});
}

void Painter::WarmTree(Object& root, const Affine& to_pixels) {
  pixels_per_unit_ = Length(to_pixels.x);
  // A panel that was never shown has not yet joined its visuals to its element.
  WalkElements(root, WalkFor::Warming, [this](Element& element, const Inherited& state) {
    to_pixels_ = state.to_canvas;
    clip_.reset();
    if (scale() < 1e-4f) return;
    for (const Ref<Visual>& visual : element.object().GetAll<Visual>()) {
      tint_ = kWhite;
      if (visual->HasGlyphs()) visual->Paint(*this, element.rect());
    }
  });
}

void Painter::Paint(const Patch& patch) {
  if (patch.rect.empty() || std::max(patch.bottom.a, patch.top.a) <= 0) return;
  // A turned box without a texture does not qualify: it goes on to get softened edges.
  if (patch.radius <= 0 && patch.blur <= 0 && patch.hollow <= 0 && (upright() || patch.texture)) {
    return AddPart(patch, patch.rect, 0);
  }

  const float softness = std::max(patch.blur, kEdgePixels / scale());
  const float radius = std::min({patch.radius, patch.rect.width / 2, patch.rect.height / 2});
  const Rect outer = patch.rect.Grown(softness / 2);
  const bool skips_hidden = !patch.hidden.empty();
  // Beyond this inset the fill is even, or empty if hollow. Radius 20, softness 1 and no hollow
  // give 20 * 0.3 + 1 = 7 units.
  const Rect inner = skips_hidden ? patch.hidden.Intersection(outer)
                                  : patch.rect.Grown(-(radius * kArcDepth + softness + patch.hollow));
  // A middle of 60 by 60 pixels (3600) stays in one piece; one of 70 by 70 (4900) is split off.
  if (inner.empty() || inner.width * inner.height * scale() * scale() < kWorthSplitting) {
    return AddPart(patch, outer, softness);
  }

  // Only the rim of a large box needs the costly shader.
  const Vec2 a = outer.min(), b = inner.min(), c = inner.max(), d = outer.max();
  // The first two strips take the full width and the other two only the height between them. An
  // overlap would blend a translucent colour twice.
  for (const Rect& rim : {Rect::Between(a, {d.x, b.y}), Rect::Between({a.x, c.y}, d),
                          Rect::Between({a.x, b.y}, {b.x, c.y}), Rect::Between({c.x, b.y}, {d.x, c.y})}) {
    AddPart(patch, rim, softness);
  }
  if (!skips_hidden && patch.hollow <= 0) AddPart(patch, inner, 0);
}

// With no softness the part is plain.
void Painter::AddPart(const Patch& patch, const Rect& part, float softness) {
  const Vec2 half = patch.rect.size() * 0.5f;
  const float radius = std::min({patch.radius, half.x, half.y});
  const float per_unit = softness > 0 ? 1 / softness : 0;
  // Half size less radius, then radius, then hollow depth, all counted in widths of the soft band.
  // A 100 by 40 box with radius 10 and softness 0.5 gives 80, 20, 20.
  const Vec4 shape = Vec4(half - radius, radius, patch.hollow > 0 ? patch.hollow : 1e4f) * per_unit;
  const Vec4 bottom = (patch.bottom * tint_).ToVec4(), top = (patch.top * tint_).ToVec4();

  polygon_.clear();
  for (const Vec2 corner : kCorners) {
    const Vec2 point = PointOf(part, corner);
    // Measured against the whole patch, not the part, so that texture and gradient run on across
    // the parts without a seam.
    const Vec2 fraction = (point - patch.rect.min()) / patch.rect.size();
    polygon_.push_back({point, Vec4(PointOf(patch.uv, fraction), (point - patch.rect.center()) * per_unit),
                        shape, glm::mix(bottom, top, fraction.y)});
  }
  // Cuts are in the element's space, so they must come before the move to pixels.
  for (const HalfPlane& cut : cuts) Cut(cut);
  for (CanvasVertex& vertex : polygon_) vertex.position = to_pixels_(vertex.position);
  AddPolygon({patch.texture ? patch.texture->image() : Gpu::Texture(), false, softness > 0});
}

void Painter::PaintGlyphs(Typeface typeface, const TextLayout& layout, Vec2 corner, float outline,
                          Color color) {
  if (color.a <= 0 || layout.font_size <= 0) return;
  // At rest a glyph lies texel on pixel. While it grows or turns, a picture of a nearby size is stretched.
  const Vec2 stretch = Vec2(to_pixels_.x.x, to_pixels_.y.y) / pixels_per_unit_;
  // Snaps to the resting density times a power of two, so that text in motion needs few pictures.
  // At 1.2 times its resting size it keeps the resting picture; at 1.5 it takes the doubled one.
  const float wanted = pixels_per_unit_ * std::exp2(std::ceil(std::log2(scale() / pixels_per_unit_) - 0.3f));
  const float density = std::min(wanted, kLargestGlyph / layout.font_size);
  const bool at_rest = upright() && density == pixels_per_unit_ && Distance(stretch, Vec2(1)) < 1e-3f;
  const Vec4 tinted = (color * tint_).ToVec4();

  GlyphRequest request{0, Steps(layout.font_size * density), Steps(outline * density), 0, typeface};
  for (const TextLayout::Glyph& placed : layout.glyphs) {
    // Glyph boxes are in pixels of the picture, so the axes are divided by its density.
    Affine to_place{to_pixels_.x / density, to_pixels_.y / density, to_pixels_(corner + placed.origin)};
    request.glyph = static_cast<uint16_t>(placed.index);
    if (at_rest) {
      const Vec2 origin = to_place.origin;
      // The whole pixels of x place the quad and the remaining fraction picks a picture drawn with
      // that shift. The baseline goes to a whole pixel, and 0.51 lets 10.495 still round up to 11.
      const float x = std::round(origin.x * GlyphRequest::kSteps) / GlyphRequest::kSteps;
      to_place = {.origin = {std::floor(x), std::floor(origin.y + 0.51f)}};
      request.shift = static_cast<uint8_t>(Steps(x - to_place.origin.x));
    }
    const AtlasGlyph& glyph = FindGlyph(request);
    if (!glyph.page) continue;
    polygon_.clear();
    for (const Vec2 at : kCorners) {
      polygon_.push_back({to_place(PointOf(glyph.box, at)), Vec4(PointOf(glyph.uv, at), 0, 0), {}, tinted});
    }
    AddPolygon({glyph.page, true});
  }
}

void Painter::AddPolygon(const Shading& shading) {
  const auto inside = [this](const CanvasVertex& vertex) { return clip_->Contains(vertex.position); };
  if (clip_ && !std::ranges::all_of(polygon_, inside)) {
    Cut({{1, 0}, clip_->x});
    Cut({{0, 1}, clip_->y});
    // The far sides negate both normal and offset: `x <= 800` becomes `-x >= -800`.
    Cut({{-1, 0}, -clip_->max().x});
    Cut({{0, -1}, -clip_->max().y});
  }
  mesh_.Add(polygon_, shading);
}

// Walks the edges, keeps each corner on or inside the plane and adds a point where an edge crosses
// it. Distances 3 and -1 put that point 3/4 of the way along. A corner exactly on the line is kept
// once, as the product is then 0. The result may be empty.
void Painter::Cut(HalfPlane plane) {
  spare_.clear();
  for (size_t i = 0; i < polygon_.size(); ++i) {
    const CanvasVertex& from = polygon_[i];
    const CanvasVertex& to = polygon_[(i + 1) % polygon_.size()];
    const float a = Dot(plane.normal, from.position) - plane.offset;
    const float b = Dot(plane.normal, to.position) - plane.offset;
    if (a >= 0) spare_.push_back(from);
    if (a * b < 0) spare_.push_back(Mix(from, to, a / (a - b)));
  }
  polygon_.swap(spare_);
}

}  // namespace vornly
