#pragma once

#include <map>
#include <unordered_map>

#include "engine/gpu/vulkan/context.h"
#include "engine/gpu/vulkan/queue.h"
#include "engine/gpu/vulkan/swapchain.h"

namespace vornly::Gpu {

/// All that lives exactly as long as the open device.
struct DeviceState {
  struct Owned {
    std::function<void(VkDevice)> destroy;
    LiveObjects counts_as;
  };

  explicit DeviceState(const DeviceOptions& options) : context(options), queue(context), swapchain(context) {}
  ~DeviceState();

  VkSampler SamplerFor(Sampler sampler);
  const Texture& White();

  Context context;
  Queue queue;
  Swapchain swapchain;
  std::unordered_map<uint64_t, Owned> owned;
  std::map<std::string, std::shared_ptr<ProgramStorage>> programs;

 private:
  std::vector<std::pair<Sampler, VkSampler>> samplers_;
  Texture white_;
};

/// Opens the device if need be.
DeviceState& State();

}  // namespace vornly::Gpu
