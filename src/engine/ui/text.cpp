/*
 * Draws lettering as up to four passes over one glyph layout. Text caches its layout between
 * paints, while Icon builds a layout of a single glyph each time.
 */
#include "engine/ui/text.h"

#include "engine/ui/draw/painter.h"

namespace vornly {

void Lettering::PaintGlyphs(Painter& painter, Typeface typeface, const TextLayout& layout,
                            Vec2 corner) const {
  // White with the text's alpha: fading color fades the outline and shadow too, without tinting
  // them.
  const Color presence = kWhite.WithAlpha(color.a);
  const auto paint_outline = [&](Vec2 at, Color line) {
    if (outline_width > 0) painter.PaintGlyphs(typeface, layout, at, outline_width, line * presence);
  };
  // The order is back to front, so the fill painted last covers the inner part of its own outline.
  paint_outline(corner + shadow_offset, shadow_color);
  painter.PaintGlyphs(typeface, layout, corner + shadow_offset, 0, shadow_color * presence);
  paint_outline(corner, outline_color);
  painter.PaintGlyphs(typeface, layout, corner, 0, color);
}

void Text::Paint(Painter& painter, const Rect& rect) {
  if (!text.empty()) PaintGlyphs(painter, Typeface::Text, LayOut(rect.size()), rect.min());
}

const TextLayout& Text::LayOut(Vec2 room) {
  const TextFormat format{room, alignment, font_size, smallest_size, wrap};
  // The format includes the room, so resizing the element lays the text out again just as a new
  // string does.
  if (format != laid_format_ || text != laid_text_) {
    layout_ = TextLayout::Of(text, format);
    laid_format_ = format;
    laid_text_ = text;
  }
  return layout_;
}

void Icon::Paint(Painter& painter, const Rect& rect) {
  const std::optional<char32_t> character = icon.empty() ? std::nullopt : Font::IconNamed(icon);
  if (!character) return;
  // Each icon fills the square of one em above its origin.
  const float side = std::min(rect.width, rect.height);
  const TextLayout layout{{{Font::Get(Typeface::Icons).GlyphOf(*character), Vec2(-side / 2)}}, side};
  PaintGlyphs(painter, Typeface::Icons, layout, rect.center());
}

}  // namespace vornly
