/*
 * Makes sprites that cover a whole texture, and turns a sprite's pixel region into texture
 * fractions.
 */
#include "engine/render/sprite.h"

#include "engine/render/frame/shared_assets.h"

namespace vornly {

Asset<Sprite> Sprite::Load(std::string_view name) {
  return SharedAssets::Get().sprites.Get(name, [&] { return Whole(Texture::Load(name)); });
}

Asset<Sprite> Sprite::Whole(Asset<Texture> texture) {
  if (!texture) return nullptr;
  const Vec2 size = texture->size();
  return std::make_shared<Sprite>(Sprite{std::move(texture), {0, 0, size.x, size.y}});
}

Rect Sprite::uv() const {
  const Vec2 size = texture->size();
  // In a texture 128 wide, a region at x = 32 with a width of 64 gives 0.25 and 0.5.
  return {region.x / size.x, region.y / size.y, region.width / size.x, region.height / size.y};
}

}  // namespace vornly
