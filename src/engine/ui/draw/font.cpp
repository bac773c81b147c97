/*
 * Loads typefaces through FreeType, measures their glyphs in ems and draws them as coverage
 * pictures. Get creates both fonts at its first call and shares them from then on. When a file is
 * missing the face stays null; FreeType answers that with glyph 0 or an error, which the methods
 * turn into zero measures and empty pictures. Draw sets the size on the shared face before it
 * loads a glyph, so calls on one font must not overlap.
 */
#include "engine/ui/draw/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <map>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace vornly {
namespace {

// 16, so a requested size of 50 quarters, or 12.5 pixels, becomes 800.
constexpr int kToFixed = 64 / GlyphRequest::kSteps;  // the library counts in 64ths of a pixel

using IconTable = std::map<std::string, std::optional<char32_t>, std::less<>>;

IconTable LoadIcons() {
  IconTable table;
  if (const auto text = Resources::Read("Fonts/Icons", ".json")) {
    Guarded([&] {
      const Json names = Json::Parse(*text);
      for (const auto& [name, character] : names.members()) table[name] = character.As<int>();
    });
  }
  return table;
}

GlyphPicture PictureOf(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  GlyphPicture picture{.size = {bitmap.width, bitmap.rows}};
  // FreeType gives the top edge, so the height is taken off: a top of 10 with 12 rows puts the
  // bottom at -2, below the baseline.
  picture.corner = {glyph.left, glyph.top - picture.size.y};
  for (int row = picture.size.y - 1; row >= 0; --row) {
    // Rows may be padded, so they are `pitch` bytes apart though only `width` bytes are copied.
    // Going from the last row up puts the bottom row first.
    const uint8_t* start = bitmap.buffer + row * bitmap.pitch;
    picture.coverage.insert(picture.coverage.end(), start, start + bitmap.width);
  }
  return picture;
}

}  // namespace

struct Font::Face {
  std::string bytes;  // the face reads from these for as long as it lives
  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  FT_Face face = nullptr;
};

Font::Font(std::string_view name) : face_(std::make_unique<Face>()) {
  auto bytes = Resources::Read(name, ".ttf");
  if (!bytes) return;
  face_->bytes = std::move(*bytes);
  if (FT_Init_FreeType(&face_->library) || FT_Stroker_New(face_->library, &face_->stroker) ||
      FT_New_Memory_Face(face_->library, reinterpret_cast<const FT_Byte*>(face_->bytes.data()),
                         static_cast<FT_Long>(face_->bytes.size()), 0, &face_->face)) {
    Log::Error("Cannot read the typeface {}", name);
  }
}

Font::~Font() {
  // The stroker goes before the library it was made from, which then frees the face as well.
  FT_Stroker_Done(face_->stroker);
  FT_Done_FreeType(face_->library);
}

Font& Font::Get(Typeface typeface) {
  static Font text("Fonts/Text"), icons("Fonts/Icons");
  return typeface == Typeface::Text ? text : icons;
}

std::optional<char32_t> Font::IconNamed(std::string_view name) {
  static IconTable table = LoadIcons();
  if (const auto found = table.find(name); found != table.end()) return found->second;
  Log::Error("There is no icon named \"{}\"", name);
  // Stores an empty entry under the name, so the next search finds it and does not log again.
  return table[std::string(name)];
}

uint32_t Font::GlyphOf(char32_t character) const { return FT_Get_Char_Index(face_->face, character); }

float Font::Advance(uint32_t glyph) const {
  FT_Fixed advance = 0;
  if (FT_Get_Advance(face_->face, glyph, FT_LOAD_NO_SCALE, &advance)) return 0;
  // Unscaled advances are in the typeface's own units: 1024 with 2048 units to the em gives 0.5.
  return static_cast<float>(advance) / face_->face->units_per_EM;
}

float Font::Kerning(uint32_t left, uint32_t right) const {
  FT_Vector kerning{};
  if (FT_Get_Kerning(face_->face, left, right, FT_KERNING_UNSCALED, &kerning)) return 0;
  return static_cast<float>(kerning.x) / face_->face->units_per_EM;
}

GlyphPicture Font::Draw(const GlyphRequest& request) {
  // Light hinting sharpens the tops and bottoms of letters and leaves their widths alone.
  const FT_Int32 flags = request.typeface == Typeface::Text ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
  FT_Glyph glyph = nullptr;
  // A width of 0 means the same as the height, and at 72 dots per inch a point is exactly a pixel.
  if (FT_Set_Char_Size(face_->face, 0, request.size * kToFixed, 72, 72) ||
      FT_Load_Glyph(face_->face, request.glyph, flags | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face_->face->glyph, &glyph)) {
    return {};
  }

  if (request.outline > 0) {
    FT_Stroker_Set(face_->stroker, request.outline * kToFixed, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // `true` frees the plain glyph and puts the stroked one in its place.
    FT_Glyph_Stroke(&glyph, face_->stroker, true);
  }
  FT_Vector shift{request.shift * kToFixed, 0};
  GlyphPicture picture;
  // On success the bitmap replaces the glyph, and on failure the old glyph stays, so the release
  // below is right for both.
  if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, true)) {
    picture = PictureOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return picture;
}

}  // namespace vornly
