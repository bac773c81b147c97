#pragma once

#include "engine/core/geometry.h"
#include "engine/gpu/texture.h"
#include "engine/ui/draw/font.h"

namespace vornly {

/// Where a glyph's picture is kept, with a clear texel all round it.
struct AtlasGlyph {
  Gpu::Texture page;  // none when there is nothing to draw
  Rect uv;
  Rect box;  // pixels from the glyph's origin
};

/// Draws it on first use. A full page is dropped for a fresh one, so the answer lasts only until the next
/// call.
const AtlasGlyph& FindGlyph(const GlyphRequest& request);
/// Glyph pictures drawn so far. Each is a small upload that holds its frame up.
int GlyphsDrawn();

}  // namespace vornly
