#pragma once

#include "engine/gpu/vulkan/storage.h"

namespace vornly::Gpu {

/// Memory that both sides can reach, handed out in pieces and taken back all at once.
class Arena {
 public:
  struct Piece {
    const std::shared_ptr<BufferStorage>& block;  // until the next piece is taken
    size_t offset, size;

    std::byte* data() const { return block->mapped + offset; }
    VkDescriptorBufferInfo range() const { return {block->handle, offset, size}; }
  };

  Piece Take(size_t size);
  Piece Copy(Bytes bytes);
  void Reset();

 private:
  std::vector<std::shared_ptr<BufferStorage>> blocks_;
  size_t current_ = 0, used_ = 0;
};

}  // namespace vornly::Gpu
