/*
 * Converts between pictures in memory and the bytes of image files by way of the stb libraries.
 * Rows are flipped both in decoding and in encoding, because a `Bitmap` begins with the bottom
 * row.
 */
#include "engine/resources/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace vornly {
namespace {

constexpr int kChannels = 4;
constexpr int kJpegQuality = 92;

/// Files hold the top row first.
std::vector<Bitmap::Pixel> FlipRows(const void* rows, int width, int height) {
  std::vector<Bitmap::Pixel> flipped(static_cast<size_t>(width) * height);
  for (size_t y = 0; y < static_cast<size_t>(height); ++y) {
    std::copy_n(static_cast<const Bitmap::Pixel*>(rows) + y * width, width,
                &flipped[(height - 1 - y) * width]);
  }
  return flipped;
}

// The encoders hand over their output through this, possibly in several pieces, so it appends;
// `text` is the string given to them as context.
void Append(void* text, void* bytes, int count) {
  static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

Bitmap::Pixel Bitmap::Pixel::From(Color color) {
  // Adding 0.5 rounds instead of cutting off: 0.5 gives 127.5 + 0.5 = 128. Clamping first keeps
  // the result within a byte.
  const auto byte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap Bitmap::Filled(int width, int height, Color color) {
  return {width, height, std::vector(static_cast<size_t>(width) * height, Pixel::From(color))};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  Bitmap bitmap;
  // Asking for `kChannels` makes stb expand grey or opaque pictures to four bytes a pixel, which
  // is the layout `FlipRows` reads.
  stbi_uc* rows =
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &bitmap.width, &bitmap.height, nullptr, kChannels);
  if (!rows) return std::nullopt;
  bitmap.pixels = FlipRows(rows, bitmap.width, bitmap.height);
  stbi_image_free(rows);
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  std::string bytes;
  stbi_write_png_to_func(Append, &bytes, width, height, kChannels,
                         FlipRows(pixels.data(), width, height).data(), 0);
  return bytes;
}

std::string Bitmap::EncodeJpeg() const {
  std::string bytes;
  stbi_write_jpg_to_func(Append, &bytes, width, height, kChannels,
                         FlipRows(pixels.data(), width, height).data(), kJpegQuality);
  return bytes;
}

}  // namespace vornly
