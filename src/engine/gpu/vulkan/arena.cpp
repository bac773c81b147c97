/*
 * Hands out aligned pieces of host-visible blocks by moving an offset forward, adding a block when
 * the present ones are full, and starts again from the first block on a reset.
 */
#include "engine/gpu/vulkan/arena.h"

#include "engine/gpu/vulkan/device_state.h"

namespace vornly::Gpu {
namespace {

constexpr size_t kBlockSize = 1 << 20;

}  // namespace

Arena::Piece Arena::Take(size_t size) {
  const VkPhysicalDeviceLimits& limits = State().context.limits;
  const size_t alignment =
      std::max<size_t>({16, limits.minUniformBufferOffsetAlignment, limits.minStorageBufferOffsetAlignment});
  // A piece that would reach the block's very end also moves on, so even an empty piece starts
  // inside its buffer.
  while (current_ < blocks_.size() && used_ + size >= blocks_[current_]->size) {
    ++current_;
    used_ = 0;
  }
  if (current_ == blocks_.size()) {
    blocks_.push_back(std::make_shared<BufferStorage>(std::max(size, kBlockSize), BufferStorage::Use::Host));
  }
  const size_t offset = used_;
  // With an alignment of 64, 20 bytes advance the offset by 64.
  used_ += (size + alignment - 1) / alignment * alignment;
  return {blocks_[current_], offset, size};
}

Arena::Piece Arena::Copy(Bytes bytes) {
  const Piece piece = Take(bytes.size());
  std::ranges::copy(bytes, piece.data());
  return piece;
}

void Arena::Reset() {
  // What a loading frame needed is not kept for ever.
  blocks_.resize(std::min(blocks_.size(), current_ + 2));
  std::erase_if(blocks_, [](const auto& block) { return block->size > kBlockSize; });
  current_ = used_ = 0;
}

}  // namespace vornly::Gpu
