/*
 * Places the glyphs of a text within a room. The text is decoded from UTF-8 and measured once, in
 * ems along a single line, so trying another font size only means breaking that line again. Sizes
 * are tried downward until the lines fit or the smallest is reached. Glyphs are placed last, from
 * the top line down.
 */
#include "engine/ui/draw/text_layout.h"

#include <bit>

namespace vornly {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kCapitalHeight = 0.7f;
constexpr char32_t kReplacement = 0xFFFD;

/// In ems, along one endless line.
struct Letter {
  char32_t character;
  uint32_t glyph;
  float start, end;
};

struct Line {
  size_t first, last;  // `last` is one beyond
  float width;
};

struct Lines {
  std::vector<Line> list;
  float width = 0;
  bool split_a_word = false;
};

// Needs a non-empty `text` and takes at least one byte, so callers' loops end. The lead byte's
// leading ones give the length: 0xE2 has three, so two more bytes follow. A byte that breaks a
// sequence is left for the next call.
char32_t TakeCharacter(std::string_view& text) {
  const auto take = [&] {
    const uint8_t byte = text.front();
    text.remove_prefix(1);
    return byte;
  };
  const uint8_t lead = take();
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (take() & 0x3F);
  }
  return character;
}

std::vector<Letter> Measure(std::string_view text) {
  Font& font = Font::Get(Typeface::Text);
  std::vector<Letter> letters;
  float pen = 0;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    // Dropped, so that "\r\n" makes one line break.
    if (character == '\r') continue;
    const uint32_t glyph = font.GlyphOf(character);
    if (!letters.empty()) pen += font.Kerning(letters.back().glyph, glyph);
    letters.push_back({character, glyph, pen, pen + font.Advance(glyph)});
    pen = letters.back().end;
  }
  return letters;
}

Lines BreakLines(const std::vector<Letter>& letters, float room) {
  Lines lines;
  size_t first = 0, word = 0;
  const auto end_line = [&](size_t last, size_t next) {
    while (last > first && letters[last - 1].character == ' ') --last;
    // Letters keep their place on the endless line, so a line's width is a difference: from 10 to
    // 14 ems is 4.
    const float width = last > first ? letters[last - 1].end - letters[first].start : 0;
    lines.list.push_back({first, last, width});
    lines.width = std::max(lines.width, width);
    first = word = next;
  };

  for (size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].character == '\n') {
      end_line(i, i + 1);
    } else if (letters[i].character == ' ') {
      // `word` is where the line may break. While it equals `first`, the line has no such place
      // yet.
      word = i + 1;
    } else if (i > first && letters[i].end - letters[first].start > room) {
      // With no space to break at, the word is split before letter `i`. As `i > first`, a line
      // keeps at least one letter however narrow the room.
      const size_t at = word > first ? word : i;
      lines.split_a_word |= word == first;
      end_line(at, at);
    }
  }
  // Runs for empty text too, which therefore has one line of no width and the height of a line.
  end_line(letters.size(), letters.size());
  return lines;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextFormat& format) {
  const std::vector<Letter> letters = Measure(text);
  TextLayout layout{.font_size = format.font_size};
  float& em = layout.font_size;
  Lines lines;
  while (true) {
    lines = BreakLines(letters, format.wrap ? format.room.x / em : INFINITY);
    layout.size = Vec2{lines.width, lines.list.size() * kLineHeight} * em;
    // The gap above the first line and below the last need not fit.
    const bool fits = !lines.split_a_word && layout.size.x <= format.room.x &&
                      layout.size.y - (kLineHeight - 1) * em <= format.room.y;
    if (fits || format.smallest_size <= 0 || em <= format.smallest_size) break;
    // `em` refers to `layout.font_size`, so this shrinks the result itself, by one unit at a time
    // and never below the smallest size.
    em = std::max(format.smallest_size, em - 1);
  }

  const float top = layout.size.y + (format.room.y - layout.size.y) * format.alignment.y;
  // The baseline lies (1.2 + 0.7) / 2 = 0.95 em below the line's top. That leaves 0.25 em both
  // above the capitals and below the baseline, which centres them.
  float baseline = top - (kLineHeight + kCapitalHeight) / 2 * em;
  for (const Line& line : lines.list) {
    const float left = (format.room.x - line.width * em) * format.alignment.x;
    for (size_t i = line.first; i < line.last; ++i) {
      if (letters[i].character == ' ') continue;
      const float along = letters[i].start - letters[line.first].start;
      layout.glyphs.push_back({letters[i].glyph, {left + along * em, baseline}});
    }
    baseline -= kLineHeight * em;
  }
  return layout;
}

}  // namespace vornly
