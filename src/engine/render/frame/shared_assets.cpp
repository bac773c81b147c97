/*
 * Holds the single set of assets that rendering shares. It is built at the first `Get` and dropped
 * by `Release`, after which another `Get` would build a new one, so references must not be kept
 * across a release.
 */
#include "engine/render/frame/shared_assets.h"

namespace vornly {
namespace {

std::optional<SharedAssets> shared;

Bitmap SoftDot() {
  constexpr int kSize = 32;
  Bitmap dot = Bitmap::Filled(kSize, kSize, kWhite);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Distance from the middle of the square: 0 there, 1 at the middle of an edge and about 1.41
      // in a corner.
      const float out = Length(Vec2(x, y) / (kSize - 1.f) * 2.f - 1.f);
      dot.at(x, y) = Bitmap::Pixel::From(kWhite.WithAlpha(SmoothStep(1, 0.45f, out)));
    }
  }
  return dot;
}

}  // namespace

SharedAssets& SharedAssets::Get() { return shared ? *shared : shared.emplace(); }

void SharedAssets::Release() { shared.reset(); }

SharedAssets::SharedAssets() {
  plain = Material::Create({});
  sky = Material::Create({.fragment_shader = "render/sky"});
  edge_filter = Material::Create({.fragment_shader = "render/smooth_edges"});
  Material flat{.unlit = true, .blend = Material::Blend::Transparent, .double_sided = true};
  picture = Material::Create(flat);
  // `picture` was made from a copy, so only `soft_dot` gets this texture.
  flat.texture = Texture::Create(SoftDot());
  soft_dot = Material::Create(flat);
}

void SharedAssets::Trim() {
  models.Trim();
  sprites.Trim();
  textures.Trim();
  shadows.Forget();
}

}  // namespace vornly
