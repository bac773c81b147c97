#pragma once

#include "engine/gpu/vulkan/arena.h"
#include "engine/gpu/vulkan/context.h"

namespace vornly::Gpu {

/// Records work in order, sends it off, and keeps what it needs alive until it is done. Two frames may be
/// under way at once.
class Queue {
 public:
  struct Semaphores {
    VkSemaphore wait, signal;
  };

  explicit Queue(const Context& context);
  Queue(const Queue&) = delete;
  ~Queue();

  /// Where to record one copy or dispatch, behind a barrier against everything before it.
  VkCommandBuffer NextOperation();
  /// A pass is recorded apart and takes its place in the order when it ends.
  VkCommandBuffer BeginPass();
  void EndPass(VkCommandBuffer pass);

  /// For what the commands recorded next will read.
  Arena& staging() { return frame().staging; }
  Arena& transient() { return frame().transient; }

  /// Runs once the work asked for so far is done.
  void Retire(std::function<void(VkDevice)> destroy) { frame().garbage.push_back(std::move(destroy)); }
  /// Runs at the start of the first frame after that.
  void Notify(std::function<void()> arrived) { frame().notices.push_back(std::move(arrived)); }

  void BeginFrame();
  void EndFrame(bool wait);
  void Submit(Semaphores semaphores = {});
  void Finish();

  int frame_index() const { return current_; }

 private:
  struct Frame {
    VkCommandPool pool = VK_NULL_HANDLE;
    std::vector<VkCommandBuffer> buffers;
    size_t buffers_used = 0;
    VkFence fence = VK_NULL_HANDLE;
    bool fenced = false;
    Arena staging, transient;
    std::vector<std::function<void(VkDevice)>> garbage;
    std::vector<std::function<void()>> notices;
  };

  Frame& frame() { return frames_[current_]; }
  VkCommandBuffer BeginCommands();
  void CloseOperations();
  void Recycle(Frame& frame);

  const Context& context_;
  std::array<Frame, 2> frames_;
  int current_ = 0;
  int open_passes_ = 0;
  VkCommandBuffer operations_ = VK_NULL_HANDLE;
  std::vector<VkCommandBuffer> recorded_;
  std::vector<std::function<void()>> due_notices_;
};

}  // namespace vornly::Gpu
