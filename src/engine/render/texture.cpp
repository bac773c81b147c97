/*
 * Makes textures in memory at once and leaves the device's part until `image` is first called.
 * `target_samples_` tells the two kinds apart: at 0 the pixels wait in `pending_` to be uploaded,
 * and above 0 a render target is made instead.
 */
#include "engine/render/texture.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/render/frame/shared_assets.h"
#include "engine/resources/resources.h"

namespace vornly {

Asset<Texture> Texture::Load(std::string_view name) {
  return SharedAssets::Get().textures.Get(name, [&]() -> Asset<Texture> {
    const std::optional<std::string> bytes = Resources::Read(name, ".png");
    if (!bytes) return nullptr;
    if (std::optional<Bitmap> bitmap = Bitmap::Decode(*bytes)) return Create(std::move(*bitmap));
    Log::Error("The picture \"{}\" is damaged", name);
    return nullptr;
  });
}

Asset<Texture> Texture::Create(Bitmap bitmap, bool mipmaps) {
  const auto texture = std::make_shared<Texture>();
  texture->size_ = {bitmap.width, bitmap.height};
  texture->mipmaps_ = mipmaps;
  texture->pending_ = std::move(bitmap);
  return texture;
}

Asset<Texture> Texture::CreateTarget(IVec2 size, bool multisampled) {
  const auto texture = std::make_shared<Texture>();
  // Each side is at least 1, so a size of zero, as from a collapsed window, still gives a target.
  texture->size_ = glm::max(size, 1);
  texture->target_samples_ = multisampled ? 4 : 1;
  return texture;
}

const Gpu::Texture& Texture::image() const {
  if (device_) return device_.color;
  if (target_samples_ > 0) {
    device_ = Gpu::RenderTarget(size_, Gpu::Format::Rgba8, Gpu::Format::Depth32, target_samples_);
  } else {
    // The exchange leaves `pending_` empty, so the pixels are handed over once and not kept here.
    device_.color = Gpu::Texture::From(std::exchange(pending_, {}), Gpu::Format::Rgba8, mipmaps_);
  }
  return device_.color;
}

const Gpu::RenderTarget& Texture::target() const {
  // Called for its effect: it fills `device_` if this is the first use.
  image();
  return device_;
}

Gpu::RenderTarget Texture::ColorTarget() const {
  Gpu::RenderTarget flat;
  flat.color = image();
  return flat;
}

}  // namespace vornly
