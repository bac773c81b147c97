/*
 * Turns draws on a target into Vulkan commands, using dynamic rendering. A `Pass` opens its own
 * command buffer, begins rendering and notes the target's formats and sample count in a pipeline
 * key. Each `Draw` completes a copy of that key with its state and vertex layouts, fetches the
 * matching pipeline, resolves the bindings and records the call. The recording remembers the last
 * pipeline, vertex buffers and index buffer, so repeated draws bind only what differs. The
 * destructor ends rendering and gives the commands back to the queue.
 */
#include "engine/gpu/pass.h"

#include <utility>

#include "engine/gpu/vulkan/descriptors.h"
#include "engine/gpu/vulkan/device_state.h"

namespace vornly::Gpu {
namespace {

VkRenderingAttachmentInfo Attachment(const Texture& texture, bool clears, VkClearValue value) {
  return {.sType = VK_STRUCTURE_TYPE_RENDERING_ATTACHMENT_INFO,
          .imageView = texture ? Access::Of(texture).first_level : VK_NULL_HANDLE,
          .imageLayout = VK_IMAGE_LAYOUT_GENERAL,
          .loadOp = clears ? VK_ATTACHMENT_LOAD_OP_CLEAR : VK_ATTACHMENT_LOAD_OP_LOAD,
          .storeOp = VK_ATTACHMENT_STORE_OP_STORE,
          .clearValue = value};
}

VkRect2D Area(IVec2 corner, IVec2 size) {
  return {{corner.x, corner.y}, {static_cast<uint32_t>(size.x), static_cast<uint32_t>(size.y)}};
}

void IssueDraw(VkCommandBuffer commands, const Geometry& geometry) {
  // Indirect arguments win over the counts in `geometry`. The two calls read different records,
  // five words with indices and four without, so the buffer must be laid out to match.
  if (geometry.indirect_arguments) {
    const VkDescriptorBufferInfo arguments = Access::Range(geometry.indirect_arguments);
    (geometry.indices ? vkCmdDrawIndexedIndirect : vkCmdDrawIndirect)(commands, arguments.buffer,
                                                                      arguments.offset, 1, 0);
  } else if (geometry.indices) {
    // Keeps the draw inside the index buffer: with 300 indices, a first of 240 and a count of 120,
    // it draws 60. A first beyond the end makes this negative, which the next line turns into 0.
    const int count = std::min(geometry.count, geometry.indices.count() - geometry.first);
    vkCmdDrawIndexed(commands, std::max(count, 0), geometry.instance_count, geometry.first, 0,
                     geometry.first_instance);
  } else {
    vkCmdDraw(commands, geometry.count, geometry.instance_count, geometry.first, geometry.first_instance);
  }
}

}  // namespace

RenderTarget::RenderTarget(IVec2 size, Format color_format, Format depth_format, int samples) {
  const VkPhysicalDeviceLimits& limits = State().context.limits;
  // Vulkan's sample bits equal the counts they stand for, so 4 tests the bit for 4 samples. Colour
  // and depth must both support the count, as they are drawn together; otherwise the target falls
  // back to 1.
  if (!(limits.framebufferColorSampleCounts & limits.framebufferDepthSampleCounts & samples)) samples = 1;
  if (color_format != Format::None) {
    // Always single-sampled, because it receives the resolve when there is a multisampled picture
    // beside it.
    color = Texture({.size = size, .format = color_format, .target = true});
    if (samples > 1) {
      multisampled_color =
          Texture({.size = size, .format = color_format, .target = true, .samples = samples});
    }
  }
  if (depth_format != Format::None) {
    depth = Texture({.size = size, .format = depth_format, .target = true, .samples = samples});
  }
}

// The hash stands for the whole layout in pipeline keys. It starts from the rate, so equal
// attributes read per vertex and per instance hash differently, and each part is mixed in
// sequence, so it depends on the order of the attributes.
VertexLayout::VertexLayout(std::vector<Attribute> attributes, Rate rate)
    : attributes_(std::move(attributes)), rate_(rate), hash_(static_cast<uint64_t>(rate) + 1) {
  for (const auto& [name, type, offset] : attributes_) {
    for (const uint64_t part : {name.hash, static_cast<uint64_t>(type), uint64_t{offset}}) {
      hash_ = (hash_ ^ part) * 0x9e3779b97f4a7c15;
    }
  }
}

// Lives for one pass. A fresh command buffer has nothing bound, which is what the null pipeline
// and empty ranges here say; carrying them over to another pass would skip binds that it needs.
struct Pass::Recording {
  /// Skips what is already bound.
  void BindBuffers(const Geometry& geometry) {
    // Stores the new range and tells whether a bind is due. The length is not compared, since the
    // bind calls take only a buffer and an offset.
    const auto changes = [](VkDescriptorBufferInfo& bound, const Buffer& buffer) {
      const VkDescriptorBufferInfo before = std::exchange(bound, Access::Range(buffer));
      return before.buffer != bound.buffer || before.offset != bound.offset;
    };
    for (uint32_t i = 0; i < streams.size(); ++i) {
      // The layout is tested first, so an unused stream leaves the note of what is bound there
      // untouched.
      if (geometry.streams[i].layout && changes(streams[i], geometry.streams[i].buffer)) {
        vkCmdBindVertexBuffers(commands, i, 1, &streams[i].buffer, &streams[i].offset);
      }
    }
    if (geometry.indices && changes(indices, geometry.indices)) {
      vkCmdBindIndexBuffer(commands, indices.buffer, indices.offset, VK_INDEX_TYPE_UINT32);
    }
  }

  VkCommandBuffer commands = State().queue.BeginPass();
  IVec2 size{};
  PipelineKey target;
  Descriptors descriptors;
  VkPipeline pipeline = VK_NULL_HANDLE;
  std::array<VkDescriptorBufferInfo, 4> streams{};
  VkDescriptorBufferInfo indices{};
};

Pass::Pass(const RenderTarget& target, const Clear& clear) : recording_(std::make_unique<Recording>()) {
  // With multisampling, drawing goes to the multisampled picture and `color` only gets the result.
  const Texture& drawn = target.multisampled_color ? target.multisampled_color : target.color;
  recording_->size = target.size();
  // A target without colour takes its sample count from depth, as the pipeline must agree with
  // whichever attachment exists.
  recording_->target = {.color = drawn ? drawn.options().format : Format::None,
                        .depth = target.depth ? target.depth.options().format : Format::None,
                        .samples = (drawn ? drawn : target.depth).options().samples};

  const Vec4 fill = clear.color.value_or(Vec4(0));
  VkRenderingAttachmentInfo color =
      Attachment(drawn, clear.color.has_value(), {.color = {{fill.r, fill.g, fill.b, fill.a}}});
  // Averages the samples into `color` when rendering ends. The multisampled picture is stored too,
  // so a later pass that does not clear can go on from it.
  if (target.multisampled_color) {
    color.resolveMode = VK_RESOLVE_MODE_AVERAGE_BIT;
    color.resolveImageView = Access::Of(target.color).first_level;
    color.resolveImageLayout = VK_IMAGE_LAYOUT_GENERAL;
  }
  const VkRenderingAttachmentInfo depth = Attachment(target.depth, clear.depth, {.depthStencil = {1, 0}});
  const VkRenderingInfo rendering{.sType = VK_STRUCTURE_TYPE_RENDERING_INFO,
                                  .renderArea = Area({0, 0}, target.size()),
                                  .layerCount = 1,
                                  .colorAttachmentCount = drawn ? 1u : 0u,
                                  .pColorAttachments = &color,
                                  .pDepthAttachment = target.depth ? &depth : nullptr};
  vkCmdBeginRendering(recording_->commands, &rendering);
  SetViewport({0, 0}, target.size());
  SetScissor({0, 0}, target.size());
}

Pass::~Pass() {
  vkCmdEndRendering(recording_->commands);
  State().queue.EndPass(recording_->commands);
}

void Pass::SetViewport(IVec2 corner, IVec2 size) {
  // Vulkan needs a viewport wider than zero, hence at least one pixel each way.
  const Vec2 from = corner, extent = glm::max(size, 1);
  const VkViewport viewport{from.x, from.y, extent.x, extent.y, 0, 1};
  vkCmdSetViewport(recording_->commands, 0, 1, &viewport);
}

void Pass::SetScissor(IVec2 corner, IVec2 size) {
  // Vulkan refuses negative scissor offsets, so the rectangle is cut to the target. On a target of
  // 100 by 100, corner (-10, 5) with size (50, 50) starts at (0, 5) and measures 40 by 50. One
  // wholly outside ends up empty.
  const IVec2 from = glm::clamp(corner, IVec2(0), recording_->size);
  const VkRect2D area = Area(from, glm::clamp(corner + size, from, recording_->size) - from);
  vkCmdSetScissor(recording_->commands, 0, 1, &area);
}

void Pass::Draw(const GraphicsProgram& program, const DrawState& state, const Geometry& geometry,
                BindingLayers bindings) {
  if (!program) return;
  if (!geometry.indirect_arguments && (geometry.count <= 0 || geometry.instance_count <= 0)) return;
  Recording& now = *recording_;
  // A copy, so that one draw's layouts and state do not carry over to the next.
  PipelineKey key = now.target;
  key.state = state;
  for (size_t i = 0; i < geometry.streams.size(); ++i) {
    const auto& [layout, buffer] = geometry.streams[i];
    if (!layout) continue;
    // A stream with a layout but no data cancels the whole draw.
    if (buffer.size_in_bytes() == 0) return;
    key.layouts[i] = Access::Hash(*layout);
    key.strides[i] = buffer.stride();
  }

  ProgramStorage& storage = Access::Of(program);
  const VkPipeline pipeline = storage.PipelineFor(key, geometry);
  // Both can fail, so they come before anything is recorded for this draw, and the remembered
  // bindings still match the command buffer.
  if (!pipeline || !now.descriptors.Resolve(storage, bindings)) return;
  if (std::exchange(now.pipeline, pipeline) != pipeline) {
    vkCmdBindPipeline(now.commands, VK_PIPELINE_BIND_POINT_GRAPHICS, pipeline);
  }
  now.descriptors.Send(now.commands, storage, VK_PIPELINE_BIND_POINT_GRAPHICS);
  now.BindBuffers(geometry);
  IssueDraw(now.commands, geometry);
}

}  // namespace vornly::Gpu
