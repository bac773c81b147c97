#pragma once

#include <vulkan/vulkan.h>

#include "engine/gpu/device.h"

namespace vornly::Gpu {

/// Throws when a call has failed.
void Check(VkResult result, const char* doing);

/// Runs one of the library's ask-the-count-then-fill queries.
template <class T, class Query, class... Arguments>
std::vector<T> Enumerate(Query query, Arguments... arguments) {
  uint32_t count = 0;
  query(arguments..., &count, nullptr);
  std::vector<T> items(count);
  query(arguments..., &count, items.data());
  items.resize(count);
  return items;
}

/// The instance, the best device for the job and its one queue.
class Context {
 public:
  struct Memory {
    VkDeviceMemory handle = VK_NULL_HANDLE;
    bool host_visible = false;
  };

  /// Throws a `StartupError`.
  explicit Context(const DeviceOptions& options);
  Context(const Context&) = delete;
  ~Context();

  Memory Allocate(const VkMemoryRequirements& requirements, bool for_host) const;

  VkInstance instance = VK_NULL_HANDLE;
  VkSurfaceKHR surface = VK_NULL_HANDLE;
  VkPhysicalDevice physical = VK_NULL_HANDLE;
  VkDevice device = VK_NULL_HANDLE;
  VkQueue queue = VK_NULL_HANDLE;
  uint32_t queue_family = 0;
  VkPhysicalDeviceLimits limits{};
  DeviceInfo info;
  PFN_vkCmdPushDescriptorSetKHR push_descriptors = nullptr;

 private:
  void CreateInstance(const DeviceOptions& options);
  void ChooseDevice();
  void CreateDevice();
  void Destroy();

  VkDebugUtilsMessengerEXT messenger_ = VK_NULL_HANDLE;
  VkPhysicalDeviceMemoryProperties memory_{};
};

}  // namespace vornly::Gpu
