#pragma once

#include <vulkan/vulkan.h>

#include <optional>

#include "engine/gpu/bindings.h"

namespace vornly::Gpu {

/// Something that a program reads or writes.
struct Slot {
  struct Member {
    Name name;
    uint32_t offset, size;
  };

  std::string label;
  Name name;
  VkDescriptorType type;
  bool compares = false;        // a shadow sampler
  uint32_t size = 0;            // of a uniform or push-constant block
  std::vector<Member> members;  // likewise
};

/// What the stages of one program use between them.
struct ProgramInterface {
  struct Input {
    std::string label;
    uint32_t location;
  };

  /// Adds one stage, and numbers the bindings in its code to match. Throws when it is not valid code.
  void AddStage(std::vector<uint32_t>& code, VkShaderStageFlagBits stage);

  std::vector<Slot> slots;  // by binding number
  std::optional<Slot> push_constants;
  std::vector<Input> vertex_inputs;
  int group_width = 1;
  VkShaderStageFlags stages = 0;
};

}  // namespace vornly::Gpu
