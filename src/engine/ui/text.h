#pragma once

#include <string>

#include "engine/ui/draw/text_layout.h"
#include "engine/ui/visual.h"

namespace vornly {

/// What `Text` and `Icon` share: glyphs drawn at their true pixel size.
class Lettering : public Visual {
 public:
  float outline_width = 0;
  Color outline_color = kBlack;
  Vec2 shadow_offset{};
  Color shadow_color = kClear;

  bool HasGlyphs() const final { return true; }

 protected:
  void PaintGlyphs(Painter& painter, Typeface typeface, const TextLayout& layout, Vec2 corner) const;
};

class Text : public Lettering {
 public:
  std::string text;  // UTF-8; "\n" breaks a line
  float font_size = 18;
  Vec2 alignment = Anchor::kCenter;
  bool wrap = true;
  /// Above 0: it shrinks, but no further than this, until it fits.
  float smallest_size = 0;

  /// Of the lines as they now fall.
  Vec2 ContentSize() { return LayOut(element().size()).size; }

 private:
  void Paint(Painter& painter, const Rect& rect) override;
  const TextLayout& LayOut(Vec2 room);

  std::string laid_text_;
  TextFormat laid_format_;
  TextLayout layout_;
};

/// A glyph of the icon typeface, as large as fits.
class Icon : public Lettering {
 public:
  std::string icon;  // such as "volume_up"; an unknown name is logged once

 private:
  void Paint(Painter& painter, const Rect& rect) override;
};

}  // namespace vornly
