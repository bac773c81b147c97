#pragma once

#include <string_view>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace vornly {

/// A part of a texture, for the interface or for a `SpriteRenderer`.
struct Sprite {
  /// The margins, in pixels, that keep their size when the sprite is stretched in nine slices.
  struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
  };

  Asset<Texture> texture;
  Rect region;  // pixels
  Border border;

  /// The whole of the texture of that name; none when it is missing.
  static Asset<Sprite> Load(std::string_view name);
  static Asset<Sprite> Whole(Asset<Texture> texture);

  /// The region as fractions of the texture.
  Rect uv() const;
};

}  // namespace vornly
