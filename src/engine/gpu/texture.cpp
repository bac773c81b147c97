/*
 * Creates textures on the device and moves texels into, between and out of them. A new texture
 * gets an image, memory and views, and is then cleared, which also brings it into the general
 * layout that the later commands here name. Writing or copying changes the largest level, and the
 * smaller ones are then made again from it. Written texels pass through the queue's staging arena,
 * while reading copies into a host buffer and waits for the device.
 */
#include "engine/gpu/texture.h"

#include <bit>

#include "engine/core/log.h"
#include "engine/gpu/vulkan/device_state.h"
#include "engine/gpu/vulkan/images.h"

namespace vornly::Gpu {
namespace {

struct FormatFacts {
  VkFormat format;
  size_t texel_size;
};

// In the order of `Format`.
constexpr FormatFacts kFormats[] = {{VK_FORMAT_UNDEFINED, 0},      {VK_FORMAT_R8_UNORM, 1},
                                    {VK_FORMAT_R8G8B8A8_UNORM, 4}, {VK_FORMAT_R8G8B8A8_SRGB, 4},
                                    {VK_FORMAT_D16_UNORM, 2},      {VK_FORMAT_D32_SFLOAT, 4}};

// The product is worked out in size_t from the left, so a large picture does not overflow an int:
// 256 x 128 texels of Rgba8 give 4 * 256 * 128 = 131072 bytes. A negative side would wrap round,
// so Write turns those away first.
size_t SizeInBytes(Format format, IVec2 size) {
  return kFormats[static_cast<int>(format)].texel_size * size.x * size.y;
}

bool IsDepth(Format format) { return format == Format::Depth16 || format == Format::Depth32; }

VkImageUsageFlags UsageOf(const TextureOptions& options) {
  // Clearing, writing, making mipmaps and reading back are all transfers, so a texture needs both
  // bits whatever else it is for.
  VkImageUsageFlags usage = VK_IMAGE_USAGE_TRANSFER_SRC_BIT | VK_IMAGE_USAGE_TRANSFER_DST_BIT;
  if (options.samples == 1) usage |= VK_IMAGE_USAGE_SAMPLED_BIT;
  if (options.storage) usage |= VK_IMAGE_USAGE_STORAGE_BIT;
  if (options.target) {
    usage |= IsDepth(options.format) ? VK_IMAGE_USAGE_DEPTH_STENCIL_ATTACHMENT_BIT
                                     : VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT;
  }
  return usage;
}

// The view starts at level 0 and covers `levels` of them. Its destruction is handed to the
// texture's ownership, so callers just keep the handle.
VkImageView MakeView(TextureStorage& texture, uint32_t levels) {
  const VkImageViewCreateInfo create{.sType = VK_STRUCTURE_TYPE_IMAGE_VIEW_CREATE_INFO,
                                     .image = texture.image,
                                     .viewType = VK_IMAGE_VIEW_TYPE_2D,
                                     .format = FormatOf(texture.options.format),
                                     .subresourceRange = {texture.aspect, 0, levels, 0, 1}};
  VkImageView view = VK_NULL_HANDLE;
  Check(vkCreateImageView(State().context.device, &create, nullptr, &view), "view a texture");
  texture.ownership.Take([view](VkDevice device) { vkDestroyImageView(device, view, nullptr); });
  return view;
}

void ClearNew(const TextureStorage& texture) {
  const VkCommandBuffer commands = State().queue.NextOperation();
  // Naming the old layout as undefined lets the device drop what the memory held, which is fine
  // because the clear below fills every level.
  ChangeLayout(commands, texture.image, texture.aspect, VK_IMAGE_LAYOUT_UNDEFINED, VK_IMAGE_LAYOUT_GENERAL);
  const VkImageSubresourceRange range = AllLevels(texture.aspect);
  if (IsDepth(texture.options.format)) {
    const VkClearDepthStencilValue far{1, 0};
    vkCmdClearDepthStencilImage(commands, texture.image, VK_IMAGE_LAYOUT_GENERAL, &far, 1, &range);
  } else {
    const VkClearColorValue zero{};
    vkCmdClearColorImage(commands, texture.image, VK_IMAGE_LAYOUT_GENERAL, &zero, 1, &range);
  }
}

// Each level halves the sides, rounding down but never below 1: level 7 of a 256 x 64 texture is 2
// x 1.
ImageLevel LevelOf(const TextureStorage& texture, uint32_t level) {
  return {texture.image, glm::max(texture.options.size >> static_cast<int>(level), 1), level};
}

void MakeMipmaps(const TextureStorage& texture) {
  // Levels must be made in rising order, since each is shrunk from the one before it. With a
  // single level the loop does nothing.
  for (uint32_t level = 1; level < texture.levels; ++level) {
    Blit(State().queue.NextOperation(), LevelOf(texture, level - 1), LevelOf(texture, level));
  }
}

// The row length and image height stay zero, which Vulkan takes to mean tightly packed rows. Only
// level 0 is addressed.
VkBufferImageCopy Region(const TextureStorage& texture, size_t offset, IVec2 corner, IVec2 size) {
  return {.bufferOffset = offset,
          .imageSubresource = {texture.aspect, 0, 0, 1},
          .imageOffset = {corner.x, corner.y, 0},
          .imageExtent = {static_cast<uint32_t>(size.x), static_cast<uint32_t>(size.y), 1}};
}

}  // namespace

VkFormat FormatOf(Format format) { return kFormats[static_cast<int>(format)].format; }

TextureStorage::TextureStorage(const TextureOptions& wanted)
    : options(wanted),
      aspect(IsDepth(wanted.format) ? VK_IMAGE_ASPECT_DEPTH_BIT : VK_IMAGE_ASPECT_COLOR_BIT) {
  const Context& context = State().context;
  // A side of zero or one beyond the device's limit is corrected here, so size() may differ from
  // what was asked for.
  options.size = glm::clamp(options.size, 1, static_cast<int>(context.limits.maxImageDimension2D));
  const glm::uvec2 size = options.size;
  // Counts the halvings of the longer side down to 1: 300 x 200 gives 9 levels, as 300 needs nine
  // bits.
  if (options.mipmaps) levels = std::bit_width(std::max(size.x, size.y));
  const VkImageCreateInfo create{.sType = VK_STRUCTURE_TYPE_IMAGE_CREATE_INFO,
                                 .imageType = VK_IMAGE_TYPE_2D,
                                 .format = FormatOf(options.format),
                                 .extent = {size.x, size.y, 1},
                                 .mipLevels = levels,
                                 .arrayLayers = 1,
                                 .samples = static_cast<VkSampleCountFlagBits>(options.samples),
                                 .usage = UsageOf(options)};
  Check(vkCreateImage(context.device, &create, nullptr, &image), "make a texture");
  VkMemoryRequirements requirements;
  vkGetImageMemoryRequirements(context.device, image, &requirements);
  // The bytes counted are those the device asks for, which can be more than the packed texels.
  ownership.Take([handle = image](VkDevice device) { vkDestroyImage(device, handle, nullptr); },
                 {.textures = 1, .bytes = requirements.size});

  const VkDeviceMemory memory = context.Allocate(requirements, false).handle;
  ownership.Take([memory](VkDevice device) { vkFreeMemory(device, memory, nullptr); });
  Check(vkBindImageMemory(context.device, image, memory, 0), "place a texture");
  view = MakeView(*this, levels);
  // Storage bindings use this view, which must show a single level. A texture with just one level
  // can share the full view.
  first_level = levels == 1 ? view : MakeView(*this, 1);
  // Clearing comes last because the image needs its memory bound before any command touches it.
  ClearNew(*this);
}

Texture::Texture(const TextureOptions& options) : storage_(std::make_shared<TextureStorage>(options)) {}

// Write checks the byte count against the clamped size, so an empty bitmap gives a 1 x 1 texture
// that stays zero, with an error logged.
Texture Texture::From(const Bitmap& bitmap, Format format, bool mipmaps) {
  Texture texture({.size = {bitmap.width, bitmap.height}, .format = format, .mipmaps = mipmaps});
  texture.Write(BytesOf(bitmap.pixels));
  return texture;
}

const TextureOptions& Texture::options() const { return storage_->options; }

void Texture::Write(Bytes texels, IVec2 corner, IVec2 extent) const {
  // An empty rectangle is no error. Leaving here also keeps negative sides out of the size check
  // below.
  if (extent.x <= 0 || extent.y <= 0) return;
  const IVec2 end = corner + extent;
  if (corner.x < 0 || corner.y < 0 || end.x > size().x || end.y > size().y ||
      texels.size() != SizeInBytes(options().format, extent)) {
    Log::Error("{} bytes for {} x {} texels do not fit their texture", texels.size(), extent.x, extent.y);
    return;
  }
  Queue& queue = State().queue;
  // The texels are copied into staging memory at once, so the caller may free its own when this
  // returns.
  const VkDescriptorBufferInfo staged = queue.staging().Copy(texels).range();
  const VkBufferImageCopy region = Region(*storage_, staged.offset, corner, extent);
  vkCmdCopyBufferToImage(queue.NextOperation(), staged.buffer, storage_->image, VK_IMAGE_LAYOUT_GENERAL, 1,
                         &region);
  MakeMipmaps(*storage_);
}

void Texture::CopyTo(const Texture& destination) const {
  const TextureOptions& to = destination.options();
  // A plain copy needs matching size, format and samples, and works for depth as well. Anything
  // else goes through a blit, which can stretch and convert.
  if (to.size == size() && to.format == options().format && to.samples == options().samples) {
    const VkImageSubresourceLayers layer{storage_->aspect, 0, 0, 1};
    const VkImageCopy copy{.srcSubresource = layer,
                           .dstSubresource = layer,
                           .extent = {static_cast<uint32_t>(size().x), static_cast<uint32_t>(size().y), 1}};
    vkCmdCopyImage(State().queue.NextOperation(), storage_->image, VK_IMAGE_LAYOUT_GENERAL,
                   destination.storage_->image, VK_IMAGE_LAYOUT_GENERAL, 1, &copy);
  } else {
    Blit(State().queue.NextOperation(), LevelOf(*storage_, 0), LevelOf(*destination.storage_, 0));
  }
  MakeMipmaps(*destination.storage_);
}

std::vector<std::byte> Texture::ReadBytes() const {
  const size_t bytes = SizeInBytes(options().format, size());
  const BufferStorage copy(bytes, BufferStorage::Use::Host);
  const VkBufferImageCopy region = Region(*storage_, 0, {0, 0}, size());
  vkCmdCopyImageToBuffer(State().queue.NextOperation(), storage_->image, VK_IMAGE_LAYOUT_GENERAL, copy.handle,
                         1, &region);
  // The copy has only been recorded until this wait ends, so the mapped bytes must not be read
  // earlier, and the host buffer has to live until then.
  Finish();
  return {copy.mapped, copy.mapped + bytes};
}

Bitmap Texture::ReadBitmap() const { return {size().x, size().y, ListFromBytes<Bitmap::Pixel>(ReadBytes())}; }

}  // namespace vornly::Gpu
