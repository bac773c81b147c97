#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/gpu/buffer.h"
#include "engine/resources/bitmap.h"

namespace vornly::Gpu {

struct TextureStorage;

/// Programs read `Srgba8` as linear light, and all others as they are stored.
enum class Format : uint8_t { None, R8, Rgba8, Srgba8, Depth16, Depth32 };

struct TextureOptions {
  IVec2 size{1, 1};
  Format format = Format::Rgba8;
  bool mipmaps = false;  // made again after each `Write`
  bool storage = false;  // compute programs may write it; not `Srgba8`
  bool target = false;   // passes may draw to it
  int samples = 1;
};

/// How a program reads a texture.
struct Sampler {
  enum class Filter : uint8_t { Nearest, Linear, Trilinear };  // `Linear` takes the nearest mipmap
  enum class Wrap : uint8_t { Clamp, Repeat };

  Filter filter = Filter::Linear;
  Wrap wrap = Wrap::Clamp;
  bool compare = false;  // for a `sampler2DShadow`: 1 where the given depth is no farther than the stored

  bool operator==(const Sampler&) const = default;
};

/// A picture on the device, bottom row first. It starts as zeros; depth starts at 1.
class Texture {
 public:
  Texture() = default;
  explicit Texture(const TextureOptions& options);
  /// `format` is `Srgba8` or `Rgba8`.
  static Texture From(const Bitmap& bitmap, Format format = Format::Srgba8, bool mipmaps = true);

  explicit operator bool() const { return storage_ != nullptr; }
  bool operator==(const Texture&) const = default;
  const TextureOptions& options() const;
  IVec2 size() const { return options().size; }

  /// Tightly packed texels, for all of it or for a rectangle.
  void Write(Bytes texels) const { Write(texels, {0, 0}, size()); }
  void Write(Bytes texels, IVec2 corner, IVec2 size) const;
  /// Stretches this colour texture over another; between textures of one size and format, any kind is copied
  /// as it is.
  void CopyTo(const Texture& destination) const;

  /// These wait for the device.
  std::vector<std::byte> ReadBytes() const;
  /// For `Rgba8` and `Srgba8`.
  Bitmap ReadBitmap() const;

 private:
  friend struct Access;

  std::shared_ptr<TextureStorage> storage_;
};

/// Shows a colour texture that holds sRGB values in the window, stretched over its `window_size` pixels.
/// Call it just before `EndFrame`.
void Present(const Texture& picture, IVec2 window_size);

}  // namespace vornly::Gpu
