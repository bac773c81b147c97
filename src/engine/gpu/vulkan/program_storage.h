#pragma once

#include "engine/gpu/vulkan/reflection.h"
#include "engine/gpu/vulkan/storage.h"

namespace vornly::Gpu {

/// All that a graphics pipeline depends on besides its program.
struct PipelineKey {
  DrawState state;
  Format color = Format::None, depth = Format::None;
  int samples = 1;
  std::array<uint64_t, 4> layouts{};
  std::array<uint32_t, 4> strides{};

  bool operator==(const PipelineKey&) const = default;
};

struct ProgramStorage {
  /// Logs only a program's first fault, since it would come again with every use.
  void Complain(std::string_view fault);
  /// Null when `geometry` lacks an input.
  VkPipeline PipelineFor(const PipelineKey& key, const Geometry& geometry);

  std::string name;
  ProgramInterface interface;
  std::vector<VkPipelineShaderStageCreateInfo> stages;
  VkPipelineLayout layout = VK_NULL_HANDLE;
  VkPipeline compute_pipeline = VK_NULL_HANDLE;
  std::vector<std::pair<PipelineKey, VkPipeline>> pipelines;
  bool has_complained = false;
  Ownership ownership;
};

}  // namespace vornly::Gpu
