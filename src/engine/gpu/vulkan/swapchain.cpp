/*
 * Shows a finished picture in the window by copying it into a swapchain image. Present sends the
 * frame's drawing, remakes the swapchain if it is stale or the window has changed size, acquires
 * an image, blits into it and presents it. Two sets of semaphores order these steps on the device:
 * `acquired_` holds back the blit until the image is free, and `drawn_` holds back presentation
 * until the blit is done. Trouble along the way mostly sets `stale_`, and the next Present starts
 * over with Create.
 */
#include "engine/gpu/vulkan/swapchain.h"

#include "engine/gpu/vulkan/images.h"

namespace vornly::Gpu {
namespace {

// A quarter of a second. When no image comes free in that time, Present skips this picture instead
// of blocking on.
constexpr uint64_t kAcquireTimeoutNs = 250'000'000;

/// The picture already holds sRGB values, so it wants a format that does not encode them again.
VkSurfaceFormatKHR ChooseFormat(const Context& context) {
  const auto formats =
      Enumerate<VkSurfaceFormatKHR>(vkGetPhysicalDeviceSurfaceFormatsKHR, context.physical, context.surface);
  for (const VkSurfaceFormatKHR& offered : formats) {
    if (offered.format == VK_FORMAT_B8G8R8A8_UNORM || offered.format == VK_FORMAT_R8G8B8A8_UNORM)
      return offered;
  }
  // With neither format on offer the first one has to do; at() throws if the list is empty.
  return formats.at(0);
}

std::vector<VkSemaphore> MakeSemaphores(VkDevice device, size_t count) {
  std::vector<VkSemaphore> semaphores(count);
  const VkSemaphoreCreateInfo create{.sType = VK_STRUCTURE_TYPE_SEMAPHORE_CREATE_INFO};
  for (VkSemaphore& one : semaphores)
    Check(vkCreateSemaphore(device, &create, nullptr, &one), "make a semaphore");
  return semaphores;
}

}  // namespace

// A failure before Destroy leaves the old swapchain standing. If creation itself fails, the handle
// is null and `stale_` is set, so the next Present tries again.
bool Swapchain::Create(IVec2 window_size) {
  VkSurfaceCapabilitiesKHR can;
  if (vkGetPhysicalDeviceSurfaceCapabilitiesKHR(context_.physical, context_.surface, &can) != VK_SUCCESS) {
    return false;
  }
  // The surface sets the limits: a window 5000 wide with a maximum of 4096 gets images 4096 wide,
  // and Blit scales the picture to fit.
  const VkExtent2D extent{
      std::clamp<uint32_t>(window_size.x, can.minImageExtent.width, can.maxImageExtent.width),
      std::clamp<uint32_t>(window_size.y, can.minImageExtent.height, can.maxImageExtent.height)};
  // A surface may have no area, as with a minimized window, and a swapchain cannot be made for
  // that.
  if (extent.width == 0 || extent.height == 0) return false;

  // Submitted work may still use the old images and semaphores, so the queue has to be idle before
  // they are destroyed.
  vkQueueWaitIdle(context_.queue);
  Destroy();
  const VkSurfaceFormatKHR format = ChooseFormat(context_);
  const VkSwapchainCreateInfoKHR create{.sType = VK_STRUCTURE_TYPE_SWAPCHAIN_CREATE_INFO_KHR,
                                        .surface = context_.surface,
                                        .minImageCount = can.minImageCount,
                                        .imageFormat = format.format,
                                        .imageColorSpace = format.colorSpace,
                                        .imageExtent = extent,
                                        .imageArrayLayers = 1,
                                        .imageUsage = VK_IMAGE_USAGE_TRANSFER_DST_BIT,
                                        .preTransform = can.currentTransform,
                                        .compositeAlpha = VK_COMPOSITE_ALPHA_OPAQUE_BIT_KHR,
                                        .presentMode = VK_PRESENT_MODE_FIFO_KHR,
                                        .clipped = VK_TRUE};
  VkSwapchainKHR made = VK_NULL_HANDLE;
  if (vkCreateSwapchainKHR(context_.device, &create, nullptr, &made) != VK_SUCCESS) return false;
  handle_ = made;
  images_ = Enumerate<VkImage>(vkGetSwapchainImagesKHR, context_.device, handle_);
  // One per image, because presentation may still hold a semaphore until its image is acquired
  // again.
  drawn_ = MakeSemaphores(context_.device, images_.size());
  // One per frame of the queue, indexed by its frame_index(), since the image's index is not known
  // before acquiring.
  acquired_ = MakeSemaphores(context_.device, 2);
  // Keeps the size asked for, not the clamped one. Otherwise a window beyond the limits would
  // differ at every Present and force a new swapchain each time.
  window_size_ = window_size;
  image_size_ = {extent.width, extent.height};
  stale_ = false;
  return true;
}

void Swapchain::Destroy() {
  if (handle_) vkDestroySwapchainKHR(context_.device, handle_, nullptr);
  handle_ = VK_NULL_HANDLE;
  stale_ = true;
  for (auto* semaphores : {&drawn_, &acquired_}) {
    for (const VkSemaphore one : *semaphores) vkDestroySemaphore(context_.device, one, nullptr);
    semaphores->clear();
  }
}

void Swapchain::Present(Queue& queue, const TextureStorage& picture, IVec2 window_size) {
  if (!context_.surface) return;
  // The frame's drawing need not wait for an image to become free.
  queue.Submit();
  if ((stale_ || window_size != window_size_) && !Create(window_size)) return;

  uint32_t index = 0;
  const VkSemaphore acquired = acquired_[queue.frame_index()];
  const VkResult result =
      vkAcquireNextImageKHR(context_.device, handle_, kAcquireTimeoutNs, acquired, VK_NULL_HANDLE, &index);
  // A timeout says nothing against the swapchain, so it is kept. A suboptimal one has still
  // delivered an image: this picture is shown, and the swapchain is remade at the next Present.
  stale_ = result != VK_SUCCESS && result != VK_TIMEOUT;
  if (result != VK_SUCCESS && result != VK_SUBOPTIMAL_KHR) return;

  const VkCommandBuffer commands = queue.NextOperation();
  // The image's old contents may be dropped, as the blit covers all of it.
  ChangeLayout(commands, images_[index], VK_IMAGE_ASPECT_COLOR_BIT, VK_IMAGE_LAYOUT_UNDEFINED,
               VK_IMAGE_LAYOUT_GENERAL);
  // Everything else has its bottom row first; only the window has not.
  Blit(commands, {picture.image, picture.options.size}, {images_[index], image_size_}, Rows::Flipped);
  ChangeLayout(commands, images_[index], VK_IMAGE_ASPECT_COLOR_BIT, VK_IMAGE_LAYOUT_GENERAL,
               VK_IMAGE_LAYOUT_PRESENT_SRC_KHR);
  // The drawing went out in the earlier Submit, so just this copy waits for the image.
  queue.Submit({acquired, drawn_[index]});

  const VkPresentInfoKHR present{.sType = VK_STRUCTURE_TYPE_PRESENT_INFO_KHR,
                                 .waitSemaphoreCount = 1,
                                 .pWaitSemaphores = &drawn_[index],
                                 .swapchainCount = 1,
                                 .pSwapchains = &handle_,
                                 .pImageIndices = &index};
  // Suboptimal counts here too, though that picture has been presented.
  if (vkQueuePresentKHR(context_.queue, &present) != VK_SUCCESS) stale_ = true;
}

}  // namespace vornly::Gpu
