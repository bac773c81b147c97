/*
 * Gathers command buffers in order, submits them together and recycles each frame's resources once
 * the device is done with them. Copies and dispatches share one open buffer, while each pass gets
 * its own; both end up in `recorded_`, which Submit sends. The two frames take turns: EndFrame
 * fences the current one, switches, and waits for the other before reusing it. Notices of a
 * finished frame wait in `due_notices_` until BeginFrame runs them.
 */
#include "engine/gpu/vulkan/queue.h"

#include <utility>

#include "engine/core/log.h"

namespace vornly::Gpu {
namespace {

// Makes all earlier writes on the queue visible to the given stage and access.
void Barrier(VkCommandBuffer commands, VkPipelineStageFlags next_stage, VkAccessFlags next_access) {
  const VkMemoryBarrier barrier{.sType = VK_STRUCTURE_TYPE_MEMORY_BARRIER,
                                .srcAccessMask = VK_ACCESS_MEMORY_WRITE_BIT,
                                .dstAccessMask = next_access};
  vkCmdPipelineBarrier(commands, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, next_stage, 0, 1, &barrier, 0, nullptr,
                       0, nullptr);
}

void FullBarrier(VkCommandBuffer commands) {
  Barrier(commands, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT,
          VK_ACCESS_MEMORY_READ_BIT | VK_ACCESS_MEMORY_WRITE_BIT);
}

}  // namespace

// The pools do not allow resetting single buffers, so Recycle resets a whole pool at once.
Queue::Queue(const Context& context) : context_(context) {
  const VkCommandPoolCreateInfo pool{.sType = VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO,
                                     .flags = VK_COMMAND_POOL_CREATE_TRANSIENT_BIT,
                                     .queueFamilyIndex = context.queue_family};
  const VkFenceCreateInfo fence{.sType = VK_STRUCTURE_TYPE_FENCE_CREATE_INFO};
  for (Frame& frame : frames_) {
    Check(vkCreateCommandPool(context.device, &pool, nullptr, &frame.pool), "make a command pool");
    Check(vkCreateFence(context.device, &fence, nullptr, &frame.fence), "make a fence");
  }
}

// The device must be done with both frames by now. Leftover garbage is destroyed, but notices
// still waiting are dropped without being run.
Queue::~Queue() {
  for (Frame& frame : frames_) {
    vkDestroyCommandPool(context_.device, frame.pool, nullptr);
    vkDestroyFence(context_.device, frame.fence, nullptr);
    for (const auto& destroy : frame.garbage) destroy(context_.device);
  }
}

// Buffers are kept after a pool reset and handed out again from the front; a new one is allocated
// just when every earlier one is in use.
VkCommandBuffer Queue::BeginCommands() {
  Frame& now = frame();
  if (now.buffers_used == now.buffers.size()) {
    const VkCommandBufferAllocateInfo allocate{.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO,
                                               .commandPool = now.pool,
                                               .commandBufferCount = 1};
    VkCommandBuffer made = VK_NULL_HANDLE;
    Check(vkAllocateCommandBuffers(context_.device, &allocate, &made), "make a command buffer");
    now.buffers.push_back(made);
  }
  const VkCommandBuffer commands = now.buffers[now.buffers_used++];
  const VkCommandBufferBeginInfo begin{.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO,
                                       .flags = VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT};
  Check(vkBeginCommandBuffer(commands, &begin), "begin recording");
  return commands;
}

VkCommandBuffer Queue::NextOperation() {
  if (!operations_) operations_ = BeginCommands();
  FullBarrier(operations_);
  return operations_;
}

// Ends the shared buffer with a barrier toward the host, so that mapped memory shows the results
// once the work is done. The next operation opens a new buffer.
void Queue::CloseOperations() {
  if (!operations_) return;
  Barrier(operations_, VK_PIPELINE_STAGE_HOST_BIT, VK_ACCESS_HOST_READ_BIT);
  vkEndCommandBuffer(operations_);
  recorded_.push_back(std::exchange(operations_, VK_NULL_HANDLE));
}

VkCommandBuffer Queue::BeginPass() {
  const VkCommandBuffer pass = BeginCommands();
  FullBarrier(pass);
  ++open_passes_;
  return pass;
}

// Operations recorded while the pass was open go in ahead of it: begin pass, copy, end pass is
// submitted as copy, then pass. A copy can thus supply data to a pass that has already begun.
void Queue::EndPass(VkCommandBuffer pass) {
  --open_passes_;
  CloseOperations();
  vkEndCommandBuffer(pass);
  recorded_.push_back(pass);
}

// With nothing recorded it returns early and leaves the semaphores untouched. A pass still open is
// not in `recorded_` and stays behind.
void Queue::Submit(Semaphores semaphores) {
  CloseOperations();
  if (recorded_.empty()) return;
  const VkPipelineStageFlags stage = VK_PIPELINE_STAGE_TRANSFER_BIT;
  const VkSubmitInfo submit{.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO,
                            .waitSemaphoreCount = semaphores.wait ? 1u : 0u,
                            .pWaitSemaphores = &semaphores.wait,
                            .pWaitDstStageMask = &stage,
                            .commandBufferCount = static_cast<uint32_t>(recorded_.size()),
                            .pCommandBuffers = recorded_.data(),
                            .signalSemaphoreCount = semaphores.signal ? 1u : 0u,
                            .pSignalSemaphores = &semaphores.signal};
  const VkResult result = vkQueueSubmit(context_.queue, 1, &submit, VK_NULL_HANDLE);
  recorded_.clear();
  Check(result, "take its work");
}

// An open pass blocks recycling, since resetting its pool would wipe the commands still being
// recorded.
void Queue::Finish() {
  Submit();
  Check(vkQueueWaitIdle(context_.queue), "finish its work");
  // The frame before is done too, and what it let go of goes now.
  if (open_passes_ == 0)
    for (Frame& done : frames_) Recycle(done);
}

// Call it just when the device has finished this frame's work. The transient arena is left alone,
// because Finish may come in mid-frame; EndFrame resets it.
void Queue::Recycle(Frame& done) {
  if (done.buffers_used > 0) vkResetCommandPool(context_.device, done.pool, 0);
  done.buffers_used = 0;
  for (const auto& destroy : std::exchange(done.garbage, {})) destroy(context_.device);
  done.staging.Reset();
}

void Queue::BeginFrame() {
  for (const auto& notice : std::exchange(due_notices_, {})) Guarded(notice);
}

// Without `wait`, moves on to the other frame and waits for what that one sent last time; with it,
// stays on the same frame and waits for the work just sent.
void Queue::EndFrame(bool wait) {
  Submit();
  if (frame().buffers_used > 0 || !wait) {
    // An empty submission whose fence signals once everything sent to the queue before it is done.
    Check(vkQueueSubmit(context_.queue, 0, nullptr, frame().fence), "take its work");
    frame().fenced = true;
  }
  if (!wait) current_ = 1 - current_;

  Frame& next = frame();
  // A frame that was never fenced must not be waited for: its fence starts unsignaled, so the wait
  // would not end.
  if (std::exchange(next.fenced, false)) {
    Check(vkWaitForFences(context_.device, 1, &next.fence, VK_TRUE, UINT64_MAX), "finish a frame");
    vkResetFences(context_.device, 1, &next.fence);
  }
  Recycle(next);
  next.transient.Reset();
  for (auto& notice : std::exchange(next.notices, {})) due_notices_.push_back(std::move(notice));
}

}  // namespace vornly::Gpu
