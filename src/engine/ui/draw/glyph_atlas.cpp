/*
 * Draws each glyph's picture on demand and packs it into a single shared page, keyed by the bits
 * of its request. A hit returns the stored entry at once. A miss draws the picture, reserves a
 * padded cell, uploads the coverage and records where it went.
 */
#include "engine/ui/draw/glyph_atlas.h"

#include <bit>
#include <unordered_map>
#include <utility>

namespace vornly {
namespace {

constexpr int kPageSide = 2048;

/// Filled shelf by shelf, from the bottom.
struct Page {
  Gpu::Texture texture{{.size = IVec2(kPageSide), .format = Gpu::Format::R8}};
  std::unordered_map<uint64_t, AtlasGlyph> glyphs;
  IVec2 pen{};
  int shelf_top = 0;

  std::optional<IVec2> Reserve(IVec2 size) {
    if (pen.x + size.x > kPageSide) pen = {0, shelf_top};
    if (pen.y + size.y > kPageSide) return std::nullopt;
    shelf_top = std::max(shelf_top, pen.y + size.y);
    return std::exchange(pen, pen + IVec2(size.x, 0));
  }
};

int drawn = 0;

}  // namespace

int GlyphsDrawn() { return drawn; }

const AtlasGlyph& FindGlyph(const GlyphRequest& request) {
  static Page page;
  const auto key = std::bit_cast<uint64_t>(request);
  if (const auto found = page.glyphs.find(key); found != page.glyphs.end()) return found->second;

  const GlyphPicture picture = Font::Get(request.typeface).Draw(request);
  const IVec2 padded = picture.size + 2;
  // Blank and oversized pictures get a default entry, so they are not drawn again while this page
  // lasts.
  if (picture.coverage.empty() || std::max(padded.x, padded.y) > kPageSide) return page.glyphs[key];

  std::optional<IVec2> corner = page.Reserve(padded);
  if (!corner) {
    page = Page();
    // The size check above ensures that an empty page has room.
    corner = page.Reserve(padded);
  }
  page.texture.Write(Gpu::BytesOf(picture.coverage), *corner + 1, picture.size);
  ++drawn;
  return page.glyphs[key] = {
             page.texture,
             Rect::Between(Vec2(*corner) / float{kPageSide}, Vec2(*corner + padded) / float{kPageSide}),
             Rect::Between(picture.corner - 1, picture.corner - 1 + padded)};
}

}  // namespace vornly
