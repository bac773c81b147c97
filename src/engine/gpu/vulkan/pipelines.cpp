/*
 * Finds or builds the graphics pipeline for a program, a draw state and a geometry's vertex
 * streams. PipelineFor searches the program's own list first; on a miss it matches the shader's
 * inputs to the streams by name, and MakePipeline turns the result and the key into device state.
 * Each outcome, a null one included, goes into that list, so one key is worked out once. Viewport
 * and scissor are left dynamic and have to be set while recording.
 */
#include "engine/gpu/vulkan/device_state.h"
#include "engine/gpu/vulkan/program_storage.h"

namespace vornly::Gpu {
namespace {

// Counts pipelines that were built. Keys found in a program's list, or given up for want of a
// stream, leave it alone.
int pipelines_made = 0;

// Each in the order of its enumeration.
constexpr VkFormat kAttributeFormats[] = {VK_FORMAT_R32G32_SFLOAT, VK_FORMAT_R32G32B32_SFLOAT,
                                          VK_FORMAT_R32G32B32A32_SFLOAT, VK_FORMAT_R32G32B32A32_SFLOAT,
                                          VK_FORMAT_R8G8B8A8_UNORM};
constexpr VkCullModeFlags kCullModes[] = {VK_CULL_MODE_BACK_BIT, VK_CULL_MODE_FRONT_BIT, VK_CULL_MODE_NONE};
constexpr VkPrimitiveTopology kTopologies[] = {VK_PRIMITIVE_TOPOLOGY_TRIANGLE_LIST,
                                               VK_PRIMITIVE_TOPOLOGY_LINE_LIST};
// Source factor, then destination factor, for color. With a source alpha of 0.25, the second pair
// gives 0.25 source + 0.75 destination, the third the full source + 0.75 destination, and the
// fourth 0.25 source + the full destination.
constexpr std::pair<VkBlendFactor, VkBlendFactor> kBlendFactors[] = {
    {VK_BLEND_FACTOR_ONE, VK_BLEND_FACTOR_ZERO},
    {VK_BLEND_FACTOR_SRC_ALPHA, VK_BLEND_FACTOR_ONE_MINUS_SRC_ALPHA},
    {VK_BLEND_FACTOR_ONE, VK_BLEND_FACTOR_ONE_MINUS_SRC_ALPHA},
    {VK_BLEND_FACTOR_SRC_ALPHA, VK_BLEND_FACTOR_ONE}};

// The vertex half of a pipeline. The constructor lists the streams, then Feed adds attributes one
// shader input at a time, so streams that feed nothing still appear as bindings.
struct VertexInput {
  std::vector<VkVertexInputBindingDescription> bindings;
  std::vector<VkVertexInputAttributeDescription> attributes;

  // A binding's number is its stream's index, even when a stream without a layout is skipped. If
  // streams 0 and 2 have layouts, `bindings` holds two entries numbered 0 and 2, which is why Feed
  // looks streams up by `binding` and not by position.
  explicit VertexInput(const Geometry& geometry) {
    for (uint32_t i = 0; i < geometry.streams.size(); ++i) {
      const auto& [layout, buffer] = geometry.streams[i];
      if (!layout) continue;
      const bool by_instance = Access::Rate(*layout) == VertexLayout::Rate::Instance;
      bindings.push_back({i, static_cast<uint32_t>(buffer.stride()),
                          by_instance ? VK_VERTEX_INPUT_RATE_INSTANCE : VK_VERTEX_INPUT_RATE_VERTEX});
    }
  }

  // The first stream that holds the name wins, and a same-named attribute in a later stream is
  // ignored. False means that no stream has it, and then nothing has been added. It must get the
  // geometry that the constructor saw.
  bool Feed(const ProgramInterface::Input& input, const Geometry& geometry) {
    for (const VkVertexInputBindingDescription& stream : bindings) {
      for (const auto& [name, type, offset] : Access::Attributes(*geometry.streams[stream.binding].layout)) {
        if (name != Name(input.label)) continue;
        // A matrix takes four consecutive locations, one per 16-byte column: at location 3 and
        // offset 32 it fills locations 3, 4, 5 and 6 from offsets 32, 48, 64 and 80. Each column
        // has the format of a four-float vector.
        for (uint32_t column = 0; column < (type == VertexLayout::Type::Mat4 ? 4 : 1); ++column) {
          attributes.push_back({input.location + column, stream.binding,
                                kAttributeFormats[static_cast<int>(type)], offset + column * 16});
        }
        return true;
      }
    }
    return false;
  }
};

VkPipelineColorBlendAttachmentState BlendingOf(Blend blend) {
  const auto [source, destination] = kBlendFactors[static_cast<int>(blend)];
  // Only what covers the picture adds to its alpha; light and shade leave it alone.
  const bool covers = blend == Blend::Alpha || blend == Blend::Premultiplied;
  return {.blendEnable = blend != Blend::Opaque,
          .srcColorBlendFactor = source,
          .dstColorBlendFactor = destination,
          .srcAlphaBlendFactor = covers ? VK_BLEND_FACTOR_ONE : VK_BLEND_FACTOR_ZERO,
          .dstAlphaBlendFactor = covers ? VK_BLEND_FACTOR_ONE_MINUS_SRC_ALPHA : VK_BLEND_FACTOR_ONE,
          .colorWriteMask = VK_COLOR_COMPONENT_R_BIT | VK_COLOR_COMPONENT_G_BIT | VK_COLOR_COMPONENT_B_BIT |
                            VK_COLOR_COMPONENT_A_BIT};
}

// The create structures point at one another and at locals here, so they all have to stay in scope
// until vkCreateGraphicsPipelines returns. `input` must outlive the call too, as its vectors are
// passed by pointer.
VkPipeline MakePipeline(const ProgramStorage& program, const PipelineKey& key, const VertexInput& input) {
  const DrawState& state = key.state;
  const VkPipelineVertexInputStateCreateInfo vertices{
      .sType = VK_STRUCTURE_TYPE_PIPELINE_VERTEX_INPUT_STATE_CREATE_INFO,
      .vertexBindingDescriptionCount = static_cast<uint32_t>(input.bindings.size()),
      .pVertexBindingDescriptions = input.bindings.data(),
      .vertexAttributeDescriptionCount = static_cast<uint32_t>(input.attributes.size()),
      .pVertexAttributeDescriptions = input.attributes.data()};
  const VkPipelineInputAssemblyStateCreateInfo assembly{
      .sType = VK_STRUCTURE_TYPE_PIPELINE_INPUT_ASSEMBLY_STATE_CREATE_INFO,
      .topology = kTopologies[static_cast<int>(state.topology)]};
  // Counts alone are enough here, because the rectangles themselves are dynamic state.
  const VkPipelineViewportStateCreateInfo viewport{
      .sType = VK_STRUCTURE_TYPE_PIPELINE_VIEWPORT_STATE_CREATE_INFO, .viewportCount = 1, .scissorCount = 1};
  const VkPipelineRasterizationStateCreateInfo raster{
      .sType = VK_STRUCTURE_TYPE_PIPELINE_RASTERIZATION_STATE_CREATE_INFO,
      .cullMode = kCullModes[static_cast<int>(state.cull)],
      // The library takes row 0 for the top, so it sees our clockwise faces in a mirror.
      .frontFace = VK_FRONT_FACE_COUNTER_CLOCKWISE,
      .depthBiasEnable = state.depth_bias != 0 || state.slope_bias != 0,
      .depthBiasConstantFactor = state.depth_bias,
      .depthBiasSlopeFactor = state.slope_bias,
      .lineWidth = 1};
  const VkPipelineMultisampleStateCreateInfo samples{
      .sType = VK_STRUCTURE_TYPE_PIPELINE_MULTISAMPLE_STATE_CREATE_INFO,
      .rasterizationSamples = static_cast<VkSampleCountFlagBits>(key.samples),
      .alphaToCoverageEnable = state.alpha_to_coverage};
  // Vulkan writes no depth while the depth test is off. A state that writes without testing
  // therefore turns the test on with a comparison that passes everything.
  const bool tests_depth = state.depth_test == DepthTest::LessOrEqual;
  const VkPipelineDepthStencilStateCreateInfo depth{
      .sType = VK_STRUCTURE_TYPE_PIPELINE_DEPTH_STENCIL_STATE_CREATE_INFO,
      .depthTestEnable = tests_depth || state.depth_write,
      .depthWriteEnable = state.depth_write,
      .depthCompareOp = tests_depth ? VK_COMPARE_OP_LESS_OR_EQUAL : VK_COMPARE_OP_ALWAYS};

  // One attachment or none: the comparison becomes 1 or 0, and the same count has to reach both
  // the blend state and the rendering info.
  const uint32_t color_count = key.color != Format::None;
  const VkFormat color_format = FormatOf(key.color);
  VkPipelineColorBlendAttachmentState blend = BlendingOf(state.blend);
  // A lone stage means there is no fragment shader, so color would be undefined; masking the
  // channels keeps the target's contents.
  if (program.stages.size() == 1) blend.colorWriteMask = 0;
  const VkPipelineColorBlendStateCreateInfo blending{
      .sType = VK_STRUCTURE_TYPE_PIPELINE_COLOR_BLEND_STATE_CREATE_INFO,
      .attachmentCount = color_count,
      .pAttachments = &blend};
  const VkDynamicState changing[] = {VK_DYNAMIC_STATE_VIEWPORT, VK_DYNAMIC_STATE_SCISSOR};
  const VkPipelineDynamicStateCreateInfo dynamic{
      .sType = VK_STRUCTURE_TYPE_PIPELINE_DYNAMIC_STATE_CREATE_INFO,
      .dynamicStateCount = std::size(changing),
      .pDynamicStates = changing};
  // With dynamic rendering there is no render pass object, so the pipeline learns its target
  // formats from this structure in the pNext chain. They must match the pass it is used in.
  const VkPipelineRenderingCreateInfo target{.sType = VK_STRUCTURE_TYPE_PIPELINE_RENDERING_CREATE_INFO,
                                             .colorAttachmentCount = color_count,
                                             .pColorAttachmentFormats = &color_format,
                                             .depthAttachmentFormat = FormatOf(key.depth)};
  const VkGraphicsPipelineCreateInfo create{.sType = VK_STRUCTURE_TYPE_GRAPHICS_PIPELINE_CREATE_INFO,
                                            .pNext = &target,
                                            .stageCount = static_cast<uint32_t>(program.stages.size()),
                                            .pStages = program.stages.data(),
                                            .pVertexInputState = &vertices,
                                            .pInputAssemblyState = &assembly,
                                            .pViewportState = &viewport,
                                            .pRasterizationState = &raster,
                                            .pMultisampleState = &samples,
                                            .pDepthStencilState = &depth,
                                            .pColorBlendState = &blending,
                                            .pDynamicState = &dynamic,
                                            .layout = program.layout};
  VkPipeline pipeline = VK_NULL_HANDLE;
  Check(vkCreateGraphicsPipelines(State().context.device, VK_NULL_HANDLE, 1, &create, nullptr, &pipeline),
        "make a pipeline");
  return pipeline;
}

}  // namespace

int PipelinesMade() { return pipelines_made; }

// Known pipelines are compared by key alone and `geometry` is read just on a miss, so the key's
// layouts and strides have to describe that same geometry.
VkPipeline ProgramStorage::PipelineFor(const PipelineKey& key, const Geometry& geometry) {
  for (const auto& [known, pipeline] : pipelines) {
    if (known == key) return pipeline;
  }
  VertexInput input(geometry);
  for (const ProgramInterface::Input& wanted : interface.vertex_inputs) {
    if (input.Feed(wanted, geometry)) continue;
    Complain("no vertex stream holds " + wanted.label);
    // Remembering the null makes the next draw with this key return at once instead of searching
    // the streams again.
    return pipelines.emplace_back(key, VK_NULL_HANDLE).second;
  }
  const VkPipeline pipeline = MakePipeline(*this, key, input);
  ++pipelines_made;
  // The handle is captured by value, so destroying it does not depend on this program still being
  // there.
  ownership.Take([pipeline](VkDevice device) { vkDestroyPipeline(device, pipeline, nullptr); });
  return pipelines.emplace_back(key, pipeline).second;
}

}  // namespace vornly::Gpu
