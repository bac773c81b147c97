#pragma once

#include "engine/gpu/vulkan/queue.h"

namespace vornly::Gpu {

/// The window's images. They are made again whenever its size changes.
class Swapchain {
 public:
  explicit Swapchain(const Context& context) : context_(context) {}
  Swapchain(const Swapchain&) = delete;
  ~Swapchain() { Destroy(); }

  void Present(Queue& queue, const TextureStorage& picture, IVec2 window_size);

 private:
  bool Create(IVec2 window_size);
  void Destroy();

  const Context& context_;
  VkSwapchainKHR handle_ = VK_NULL_HANDLE;
  IVec2 window_size_{};
  IVec2 image_size_{};
  bool stale_ = true;
  std::vector<VkImage> images_;
  std::vector<VkSemaphore> drawn_;     // one for each image
  std::vector<VkSemaphore> acquired_;  // one for each frame under way
};

}  // namespace vornly::Gpu
