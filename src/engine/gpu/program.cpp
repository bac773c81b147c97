/*
 * Loads compiled shaders into shared program storage and runs the compute ones. `LoadProgram`
 * looks in a cache keyed by file names and keywords. On a miss it adds each stage, which gathers
 * the bindings that the stages declare, and then makes one layout from them all. A compute program
 * gets its pipeline right away; a graphics one waits for `Pass::Draw`, since its pipeline also
 * depends on state, vertex layouts and target formats. Each dispatch checks its sizes, resolves
 * its bindings and only then records.
 */
#include "engine/gpu/program.h"

#include <sstream>

#include "engine/core/log.h"
#include "engine/gpu/vulkan/descriptors.h"
#include "engine/gpu/vulkan/device_state.h"
#include "engine/resources/resources.h"

namespace vornly::Gpu {
namespace {

struct Stage {
  std::string file;  // such as "lit.vert"
  VkShaderStageFlagBits kind;
};

std::string ReadShaderFile(const std::string& name, std::string_view ending) {
  const std::string path = "shaders/" + name;
  auto bytes = Resources::Exists(path, ending) ? Resources::Read(path, ending) : std::nullopt;
  // `LoadProgram` catches this and logs it, so a missing file gives an empty program rather than
  // stopping the caller.
  if (!bytes) throw std::runtime_error(fmt::format("{}{} is missing", path, ending));
  return std::move(*bytes);
}

/// The name that the build gave this variant.
std::string VariantOf(const std::string& file, const Keywords& keywords) {
  std::string variant = file;
  std::istringstream lines(ReadShaderFile(file, ".keywords"));
  for (std::string line; std::getline(lines, line);) {
    // Each line lists alternatives, and the first word stands unless a keyword picks another; if
    // several match, the last wins. A chosen "_" adds nothing. For "lit.frag" with the lines "_
    // FOG" and "LOW HIGH", the keyword HIGH gives "lit.frag.HIGH" and FOG gives
    // "lit.frag.FOG.LOW".
    std::istringstream words(line);
    std::string chosen;
    for (std::string word; words >> word;) {
      if (chosen.empty() || std::ranges::count(keywords, word) > 0) chosen = word;
    }
    if (chosen != "_") variant += "." + chosen;
  }
  return variant;
}

void AddStage(ProgramStorage& program, const Stage& stage, const Keywords& keywords) {
  // Copying into a list of words gives the alignment that Vulkan requires of shader code, which a
  // string does not promise.
  auto code = ListFromBytes<uint32_t>(BytesOf(ReadShaderFile(VariantOf(stage.file, keywords), ".spv")));
  program.interface.AddStage(code, stage.kind);
  const VkShaderModuleCreateInfo create{.sType = VK_STRUCTURE_TYPE_SHADER_MODULE_CREATE_INFO,
                                        .codeSize = code.size() * sizeof(uint32_t),
                                        .pCode = code.data()};
  VkShaderModule module = VK_NULL_HANDLE;
  Check(vkCreateShaderModule(State().context.device, &create, nullptr, &module), "take a shader");
  // The module stays for the program's whole life, because graphics pipelines are made from
  // `stages` long after loading.
  program.ownership.Take([module](VkDevice device) { vkDestroyShaderModule(device, module, nullptr); });
  program.stages.push_back({.sType = VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO,
                            .stage = stage.kind,
                            .module = module,
                            .pName = "main"});
}

void MakeLayout(ProgramStorage& program) {
  const ProgramInterface& interface = program.interface;
  // Without push constants the size is 0, and the layout below then declares no range at all.
  const VkPushConstantRange constants{interface.stages, 0,
                                      interface.push_constants ? interface.push_constants->size : 0};
  // Checked before any Vulkan object is made here; the message ends up in the log line of
  // `LoadProgram`.
  if (interface.slots.size() > Descriptors::kMostSlots ||
      constants.size > Descriptors::kMostPushConstantBytes) {
    throw std::runtime_error("it binds too much");
  }
  std::vector<VkDescriptorSetLayoutBinding> bindings;
  for (const Slot& slot : interface.slots) {
    // A slot's place in the list is its binding number: the first is 0, the next 1. The order of
    // `slots` must therefore not change once the layout exists.
    bindings.push_back({static_cast<uint32_t>(bindings.size()), slot.type, 1, interface.stages});
  }
  const VkDevice owner = State().context.device;
  // With push descriptors, bindings are written straight into the command buffer, so no descriptor
  // sets are allocated from a pool.
  const VkDescriptorSetLayoutCreateInfo create_set{
      .sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO,
      .flags = VK_DESCRIPTOR_SET_LAYOUT_CREATE_PUSH_DESCRIPTOR_BIT_KHR,
      .bindingCount = static_cast<uint32_t>(bindings.size()),
      .pBindings = bindings.data()};
  VkDescriptorSetLayout set = VK_NULL_HANDLE;
  Check(vkCreateDescriptorSetLayout(owner, &create_set, nullptr, &set), "lay out bindings");
  const VkPipelineLayoutCreateInfo create{.sType = VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO,
                                          .setLayoutCount = 1,
                                          .pSetLayouts = &set,
                                          .pushConstantRangeCount = constants.size > 0,
                                          .pPushConstantRanges = &constants};
  Check(vkCreatePipelineLayout(owner, &create, nullptr, &program.layout), "lay out a program");
  // One callback destroys both, so the set layout and the pipeline layout leave together.
  program.ownership.Take([set, layout = program.layout](VkDevice device) {
    vkDestroyPipelineLayout(device, layout, nullptr);
    vkDestroyDescriptorSetLayout(device, set, nullptr);
  });
}

// Needs the module from `AddStage` and the layout from `MakeLayout`, so it comes last.
void MakeComputePipeline(ProgramStorage& program) {
  const VkComputePipelineCreateInfo create{.sType = VK_STRUCTURE_TYPE_COMPUTE_PIPELINE_CREATE_INFO,
                                           .stage = program.stages.front(),
                                           .layout = program.layout};
  VkPipeline pipeline = VK_NULL_HANDLE;
  Check(vkCreateComputePipelines(State().context.device, VK_NULL_HANDLE, 1, &create, nullptr, &pipeline),
        "make a compute pipeline");
  program.ownership.Take([pipeline](VkDevice device) { vkDestroyPipeline(device, pipeline, nullptr); });
  program.compute_pipeline = pipeline;
}

std::shared_ptr<ProgramStorage> LoadProgram(const std::vector<Stage>& stages, Keywords keywords) {
  // Sorts this function's own copy, so the same keywords in another order find the same cache
  // entry.
  std::ranges::sort(keywords);
  std::string name;
  for (const Stage& stage : stages) name += (name.empty() ? "" : " ") + stage.file;
  for (const std::string& keyword : keywords) name += " " + keyword;

  const auto [entry, is_new] = State().programs.try_emplace(name);
  // The entry may be null from an earlier failure. Such a program is not tried again, nor its
  // error logged again, while this device lasts.
  if (!is_new) return entry->second;
  try {
    // Kept local until every step has worked. If one throws, this goes out of scope, its
    // `Ownership` retires what was already made, and the cache entry stays null.
    auto program = std::make_shared<ProgramStorage>();
    program->name = name;
    for (const Stage& stage : stages) AddStage(*program, stage, keywords);
    MakeLayout(*program);
    if (stages.front().kind == VK_SHADER_STAGE_COMPUTE_BIT) MakeComputePipeline(*program);
    entry->second = std::move(program);
  } catch (const std::runtime_error& fault) {
    Log::Error("Cannot load the program {}: {}", name, fault.what());
  }
  return entry->second;
}

/// Null when there is nothing to run.
VkCommandBuffer BeginDispatch(ProgramStorage* program, BindingLayers bindings) {
  Descriptors descriptors;
  // Resolving comes before the queue is asked for a command buffer, so a dispatch with missing
  // bindings records nothing.
  if (!program || !descriptors.Resolve(*program, bindings)) return VK_NULL_HANDLE;
  const VkCommandBuffer commands = State().queue.NextOperation();
  vkCmdBindPipeline(commands, VK_PIPELINE_BIND_POINT_COMPUTE, program->compute_pipeline);
  descriptors.Send(commands, *program, VK_PIPELINE_BIND_POINT_COMPUTE);
  return commands;
}

}  // namespace

void ProgramStorage::Complain(std::string_view fault) {
  // Only a program's first fault is logged; otherwise one bad dispatch would fill the log every
  // frame.
  if (!has_complained) Log::Error("Cannot run the program {}: {}", name, fault);
  has_complained = true;
}

GraphicsProgram GraphicsProgram::Load(std::string_view vertex, std::string_view fragment,
                                      const Keywords& keywords) {
  std::vector<Stage> stages{{fmt::format("{}.vert", vertex), VK_SHADER_STAGE_VERTEX_BIT}};
  // An empty name leaves out the fragment stage, as for drawing depth alone.
  if (!fragment.empty()) stages.push_back({fmt::format("{}.frag", fragment), VK_SHADER_STAGE_FRAGMENT_BIT});
  GraphicsProgram program;
  program.storage_ = LoadProgram(stages, keywords);
  return program;
}

ComputeProgram ComputeProgram::Load(std::string_view name, const Keywords& keywords) {
  ComputeProgram program;
  program.storage_ = LoadProgram({{fmt::format("{}.comp", name), VK_SHADER_STAGE_COMPUTE_BIT}}, keywords);
  return program;
}

void ComputeProgram::Dispatch(BindingLayers bindings, int groups_x, int groups_y, int groups_z) const {
  // Also guards the conversion to unsigned below, where a negative count would turn into a huge
  // one.
  if (!storage_ || groups_x <= 0 || groups_y <= 0 || groups_z <= 0) return;
  const uint32_t* most = State().context.limits.maxComputeWorkGroupCount;
  const glm::uvec3 groups(groups_x, groups_y, groups_z);
  if (groups.x > most[0] || groups.y > most[1] || groups.z > most[2])
    return storage_->Complain("too many groups");
  if (const auto commands = BeginDispatch(storage_.get(), bindings)) {
    vkCmdDispatch(commands, groups.x, groups.y, groups.z);
  }
}

void ComputeProgram::DispatchThreads(BindingLayers bindings, int threads) const {
  if (!storage_) return;
  const int width = storage_->interface.group_width;
  // Rounds up so that every thread is covered: with a width of 64, 100 threads take 2 groups and
  // 64 take 1. The last group may run past `threads`. Zero threads give 0 groups, and `Dispatch`
  // returns.
  Dispatch(bindings, (threads + width - 1) / width);
}

void ComputeProgram::DispatchIndirect(BindingLayers bindings, const Buffer& arguments,
                                      size_t byte_offset) const {
  // The three 32-bit group counts must lie wholly inside the buffer: one of 24 bytes allows an
  // offset of 12 but not 16. An empty buffer stops here too, before its range is looked up.
  if (byte_offset + sizeof(VkDispatchIndirectCommand) > arguments.size_in_bytes()) return;
  if (const auto commands = BeginDispatch(storage_.get(), bindings)) {
    const VkDescriptorBufferInfo range = Access::Range(arguments);
    // The arguments may be a view into a larger block, so the view's own offset is added.
    vkCmdDispatchIndirect(commands, range.buffer, range.offset + byte_offset);
  }
}

}  // namespace vornly::Gpu
