/*
 * Records image work into a command buffer that the caller has already begun: a layout change that
 * is also a barrier, and a scaled copy between two color images. Blit expects both images in the
 * general layout, so an image in any other one goes through ChangeLayout first.
 */
#pragma once

#include <vulkan/vulkan.h>

#include "engine/core/math.h"

namespace vornly::Gpu {

struct ImageLevel {
  VkImage image;
  IVec2 size;
  uint32_t level = 0;
};

enum class Rows { Kept, Flipped };

// Covers the whole mip chain, but just the first array layer.
inline VkImageSubresourceRange AllLevels(VkImageAspectFlags aspect) {
  return {aspect, 0, VK_REMAINING_MIP_LEVELS, 0, 1};
}

// Passing VK_IMAGE_LAYOUT_UNDEFINED as `from` lets the device throw away the old pixels.
inline void ChangeLayout(VkCommandBuffer commands, VkImage image, VkImageAspectFlags aspect,
                         VkImageLayout from, VkImageLayout to) {
  const VkImageMemoryBarrier barrier{.sType = VK_STRUCTURE_TYPE_IMAGE_MEMORY_BARRIER,
                                     .srcAccessMask = VK_ACCESS_MEMORY_WRITE_BIT,
                                     .dstAccessMask = VK_ACCESS_MEMORY_READ_BIT | VK_ACCESS_MEMORY_WRITE_BIT,
                                     .oldLayout = from,
                                     .newLayout = to,
                                     .srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED,
                                     .dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED,
                                     .image = image,
                                     .subresourceRange = AllLevels(aspect)};
  vkCmdPipelineBarrier(commands, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, 0, 0,
                       nullptr, 0, nullptr, 1, &barrier);
}

inline void Blit(VkCommandBuffer commands, ImageLevel from, ImageLevel to, Rows rows = Rows::Kept) {
  VkImageBlit blit{.srcSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, from.level, 0, 1},
                   .srcOffsets = {{0, 0, 0}, {from.size.x, from.size.y, 1}},
                   .dstSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, to.level, 0, 1},
                   .dstOffsets = {{0, 0, 0}, {to.size.x, to.size.y, 1}}};
  // Swapping the two ends mirrors the copy: for a height of 600 the range 0 to 600 becomes 600 to
  // 0, so source row 0 lands in row 599.
  if (rows == Rows::Flipped) std::swap(blit.dstOffsets[0].y, blit.dstOffsets[1].y);
  // Equal sizes map texel to texel, so nearest copies exactly; other sizes are smoothed.
  vkCmdBlitImage(commands, from.image, VK_IMAGE_LAYOUT_GENERAL, to.image, VK_IMAGE_LAYOUT_GENERAL, 1, &blit,
                 from.size == to.size ? VK_FILTER_NEAREST : VK_FILTER_LINEAR);
}

}  // namespace vornly::Gpu
