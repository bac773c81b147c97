/*
 * Reads a stage's SPIR-V with SPIRV-Cross and merges what it uses into the program's interface.
 * Module parses the code and describes its resources; AddStage gives each distinct name one slot,
 * and writes the slot's index back into the code as its binding number. Stages of a program must
 * therefore be added to the same ProgramInterface, and the code handed to the device has to be the
 * patched one.
 */
#include "engine/gpu/vulkan/reflection.h"

#include <spirv_cross_c.h>

#include <stdexcept>

namespace vornly::Gpu {
namespace {

/// One stage's code, parsed.
class Module {
 public:
  // The context goes to its owner before anything else can fail, so a throw further down still
  // frees it. The compiler and resource list belong to the context and need no release of their
  // own.
  explicit Module(const std::vector<uint32_t>& code) {
    spvc_context context = nullptr;
    Require(spvc_context_create(&context));
    context_.reset(context);
    spvc_parsed_ir parsed = nullptr;
    Require(spvc_context_parse_spirv(context, code.data(), code.size(), &parsed));
    Require(spvc_context_create_compiler(context, SPVC_BACKEND_NONE, parsed, SPVC_CAPTURE_MODE_TAKE_OWNERSHIP,
                                         &compiler));
    // Limits the lists to variables that the code really uses, so an unused declaration takes up
    // no slot.
    spvc_set used = nullptr;
    Require(spvc_compiler_get_active_interface_variables(compiler, &used));
    Require(spvc_compiler_create_shader_resources_for_active_variables(compiler, &resources_, used));
  }

  std::span<const spvc_reflected_resource> List(spvc_resource_type type) const {
    const spvc_reflected_resource* list = nullptr;
    size_t count = 0;
    Require(spvc_resources_get_resource_list_for_type(resources_, type, &list, &count));
    return {list, count};
  }

  // What names a slot depends on its kind: a storage buffer goes by its first member, a uniform
  // block by its type, and images by their variable. Push constants are described as a uniform
  // block.
  Slot Describe(const spvc_reflected_resource& resource, VkDescriptorType type) const {
    const spvc_type_id id = resource.base_type_id;
    const spvc_type base = spvc_compiler_get_type_handle(compiler, id);
    std::string label = resource.name;
    if (type == VK_DESCRIPTOR_TYPE_STORAGE_BUFFER) label = spvc_compiler_get_member_name(compiler, id, 0);
    if (type == VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER) label = spvc_compiler_get_name(compiler, id);

    Slot slot{label, label, type};
    slot.compares = type == VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER && spvc_type_get_image_is_depth(base);
    if (type != VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER) return slot;
    for (unsigned i = 0; i < spvc_type_get_num_member_types(base); ++i) {
      unsigned offset = 0;
      size_t size = 0;
      Require(spvc_compiler_type_struct_member_offset(compiler, base, i, &offset));
      Require(spvc_compiler_get_declared_struct_member_size(compiler, base, i, &size));
      const std::string_view name = spvc_compiler_get_member_name(compiler, id, i);
      slot.members.push_back({name, offset, static_cast<uint32_t>(size)});
      // The size is the furthest end of a member: 64 bytes at offset 0 and 12 at offset 64 make
      // 76, with no padding added after the last.
      slot.size = std::max<uint32_t>(slot.size, offset + size);
    }
    return slot;
  }

  spvc_compiler compiler = nullptr;

 private:
  static void Require(spvc_result result) {
    if (result != SPVC_SUCCESS) throw std::runtime_error("its code is damaged");
  }

  std::unique_ptr<spvc_context_s, decltype(&spvc_context_destroy)> context_{nullptr, spvc_context_destroy};
  spvc_resources resources_ = nullptr;
};

constexpr std::pair<spvc_resource_type, VkDescriptorType> kKinds[] = {
    {SPVC_RESOURCE_TYPE_UNIFORM_BUFFER, VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER},
    {SPVC_RESOURCE_TYPE_STORAGE_BUFFER, VK_DESCRIPTOR_TYPE_STORAGE_BUFFER},
    {SPVC_RESOURCE_TYPE_SAMPLED_IMAGE, VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER},
    {SPVC_RESOURCE_TYPE_STORAGE_IMAGE, VK_DESCRIPTOR_TYPE_STORAGE_IMAGE}};

}  // namespace

void ProgramInterface::AddStage(std::vector<uint32_t>& code, VkShaderStageFlagBits stage) {
  const Module module(code);
  stages |= stage;

  for (const auto& [kind, type] : kKinds) {
    for (const spvc_reflected_resource& resource : module.List(kind)) {
      Slot slot = module.Describe(resource, type);
      // An unknown name yields slots.size(), which is the index it gets when pushed. If the vertex
      // stage filled slots 0 and 1, a fragment stage that uses the second and a new one gets
      // bindings 1 and 2.
      const size_t binding = std::ranges::find(slots, slot.name, &Slot::name) - slots.begin();
      if (binding == slots.size()) {
        slots.push_back(std::move(slot));
      } else if (slots[binding].size != slot.size || slots[binding].type != type) {
        throw std::runtime_error("its stages disagree about " + slot.label);
      }
      // The offset counts 32-bit words from the start of the code, so it indexes `code` directly.
      unsigned word = 0;
      if (spvc_compiler_get_binary_offset_for_decoration(module.compiler, resource.id, SpvDecorationBinding,
                                                         &word)) {
        code[word] = binding;
      }
    }
  }
  // A later stage's block replaces an earlier one's, without the comparison that slots get.
  for (const spvc_reflected_resource& resource : module.List(SPVC_RESOURCE_TYPE_PUSH_CONSTANT)) {
    push_constants = module.Describe(resource, VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER);
  }

  // PipelineFor later matches these labels to the names in the vertex streams.
  if (stage == VK_SHADER_STAGE_VERTEX_BIT) {
    for (const spvc_reflected_resource& input : module.List(SPVC_RESOURCE_TYPE_STAGE_INPUT)) {
      vertex_inputs.push_back(
          {input.name, spvc_compiler_get_decoration(module.compiler, input.id, SpvDecorationLocation)});
    }
  }
  // Takes the x size of the work group; for other stages the width stays as it was.
  if (stage == VK_SHADER_STAGE_COMPUTE_BIT) {
    group_width =
        spvc_compiler_get_execution_mode_argument_by_index(module.compiler, SpvExecutionModeLocalSize, 0);
  }
}

}  // namespace vornly::Gpu
