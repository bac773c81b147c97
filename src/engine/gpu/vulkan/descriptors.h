#pragma once

#include "engine/gpu/vulkan/program_storage.h"

namespace vornly::Gpu {

/// Looks up what a program's slots stand for and hands it to the device. It remembers what it sent, and for
/// the same program sends only what differs.
class Descriptors {
 public:
  static constexpr size_t kMostSlots = 32;
  static constexpr size_t kMostPushConstantBytes = 128;

  /// False, with a logged line, when something is missing.
  bool Resolve(ProgramStorage& program, BindingLayers layers);
  void Send(VkCommandBuffer commands, const ProgramStorage& program, VkPipelineBindPoint point);

 private:
  struct Descriptor {
    VkDescriptorBufferInfo buffer;
    VkDescriptorImageInfo image;
  };

  bool Resolve(const Slot& slot, BindingLayers layers, Descriptor& descriptor);

  std::array<Descriptor, kMostSlots> wanted_, sent_;
  std::array<std::byte, kMostPushConstantBytes> push_constants_;
  const ProgramStorage* sent_for_ = nullptr;
};

}  // namespace vornly::Gpu
