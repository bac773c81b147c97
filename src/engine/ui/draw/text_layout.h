#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/draw/font.h"

namespace vornly {

struct TextFormat {
  Vec2 room{};
  Vec2 alignment{};
  float font_size = 0;
  float smallest_size = 0;  // 0: it never shrinks
  bool wrap = false;

  bool operator==(const TextFormat&) const = default;
};

/// Glyphs placed in units, so that lines break alike at every screen size.
struct TextLayout {
  struct Glyph {
    uint32_t index;
    Vec2 origin;  // on its baseline, from the room's bottom-left corner
  };

  static TextLayout Of(std::string_view text, const TextFormat& format);

  std::vector<Glyph> glyphs;
  float font_size = 0;
  Vec2 size{};
};

}  // namespace vornly
