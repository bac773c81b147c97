#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace vornly {

/// A picture in memory: sRGB with straight alpha, bottom row first. Any thread.
struct Bitmap {
  struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Pixel&) const = default;
  };

  int width = 0, height = 0;
  std::vector<Pixel> pixels;

  static Bitmap Filled(int width, int height, Color color);
  /// From the bytes of a PNG or JPEG file.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  std::string EncodePng() const;
  std::string EncodeJpeg() const;

  Pixel& at(int x, int y) { return pixels[y * width + x]; }
  Pixel at(int x, int y) const { return pixels[y * width + x]; }
};

}  // namespace vornly
