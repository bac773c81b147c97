#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace vornly {

enum class Typeface : uint8_t { Text, Icons };

/// One glyph at one size. Lengths are quarters of a pixel, so that near sizes share a picture.
struct GlyphRequest {
  static constexpr int kSteps = 4;

  uint16_t glyph;
  uint16_t size;
  uint16_t outline;  // how far it is thickened
  uint8_t shift;     // to the right
  Typeface typeface;
};

struct GlyphPicture {
  IVec2 corner{};  // bottom-left, from the glyph's origin
  IVec2 size{};
  std::vector<uint8_t> coverage;  // bottom row first
};

/// One of the game's typefaces. Measures are in ems. One that is missing is logged, and has empty glyphs.
class Font {
 public:
  static Font& Get(Typeface typeface);
  /// The character of the icon typeface that goes by this name. An unknown name is logged once.
  static std::optional<char32_t> IconNamed(std::string_view name);
  ~Font();

  uint32_t GlyphOf(char32_t character) const;
  float Advance(uint32_t glyph) const;
  float Kerning(uint32_t left, uint32_t right) const;
  GlyphPicture Draw(const GlyphRequest& request);

 private:
  explicit Font(std::string_view name);

  struct Face;
  std::unique_ptr<Face> face_;
};

}  // namespace vornly
