#pragma once

#include <string_view>

#include "engine/gpu/pass.h"
#include "engine/resources/cache.h"

namespace vornly {

/// A picture to draw with. Shaders read its sRGB values as they are. It goes to the device when first used.
class Texture {
 public:
  /// A PNG among the assets; none, with a logged error, when it is missing or damaged.
  static Asset<Texture> Load(std::string_view name);
  static Asset<Texture> Create(Bitmap bitmap, bool mipmaps = true);
  /// For a camera to draw to.
  static Asset<Texture> CreateTarget(IVec2 size, bool multisampled = false);

  IVec2 size() const { return size_; }
  const Gpu::Texture& image() const;
  /// Only of one made by `CreateTarget`.
  const Gpu::RenderTarget& target() const;
  /// The same without depth or multisampling, to draw over what cameras have drawn.
  Gpu::RenderTarget ColorTarget() const;
  /// Waits for the device.
  Bitmap Read() const { return image().ReadBitmap(); }

 private:
  IVec2 size_{};
  bool mipmaps_ = false;
  int target_samples_ = 0;
  mutable Bitmap pending_;
  mutable Gpu::RenderTarget device_;
};

}  // namespace vornly
