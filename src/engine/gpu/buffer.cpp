/*
 * Makes device buffers and moves bytes in and out of them, mostly by recording copies on the
 * shared queue. A `Buffer` is a view: shared storage plus an offset and a size, so commands here
 * add the view's offset to any offset given. Writes pass through a staging piece and then
 * `CopyTo`. Reads go the other way, through a copy that the host can see, and differ only in
 * whether they wait for it.
 */
#include "engine/gpu/buffer.h"

#include "engine/core/log.h"
#include "engine/gpu/vulkan/device_state.h"

namespace vornly::Gpu {
namespace {

/// Starts a copy that the host can read once the work so far is done.
std::shared_ptr<BufferStorage> CopyForHost(const Buffer& buffer) {
  const size_t size = buffer.size_in_bytes();
  auto copy = std::make_shared<BufferStorage>(size, BufferStorage::Use::Host);
  buffer.CopyTo(Access::View(copy, 0, size, 1));
  return copy;
}

}  // namespace

// Rounds up to a multiple of 16 and to at least 16, since Vulkan refuses empty buffers: 0 becomes
// 16 and 17 becomes 32. `size` may thus exceed what the owning `Buffer` reports.
BufferStorage::BufferStorage(size_t bytes, Use use) : size(std::max<size_t>((bytes + 15) / 16 * 16, 16)) {
  const Context& context = State().context;
  const VkBufferCreateInfo create{
      .sType = VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO,
      .size = size,
      .usage = VK_BUFFER_USAGE_TRANSFER_SRC_BIT | VK_BUFFER_USAGE_TRANSFER_DST_BIT |
               VK_BUFFER_USAGE_UNIFORM_BUFFER_BIT | VK_BUFFER_USAGE_STORAGE_BUFFER_BIT |
               VK_BUFFER_USAGE_INDEX_BUFFER_BIT | VK_BUFFER_USAGE_VERTEX_BUFFER_BIT |
               VK_BUFFER_USAGE_INDIRECT_BUFFER_BIT};
  Check(vkCreateBuffer(context.device, &create, nullptr, &handle), "make a buffer");
  ownership.Take([buffer = handle](VkDevice device) { vkDestroyBuffer(device, buffer, nullptr); },
                 use == Use::Device ? LiveObjects{.buffers = 1, .bytes = size} : LiveObjects{});

  VkMemoryRequirements requirements;
  vkGetBufferMemoryRequirements(context.device, handle, &requirements);
  const Context::Memory memory = context.Allocate(requirements, use == Use::Host);
  ownership.Take([memory](VkDevice device) { vkFreeMemory(device, memory.handle, nullptr); });
  Check(vkBindBufferMemory(context.device, handle, memory.handle, 0), "place a buffer");
  // Device storage can land in host-visible memory too, and the `Buffer` constructor then writes
  // to it directly.
  if (memory.host_visible) {
    void* address = nullptr;
    Check(vkMapMemory(context.device, memory.handle, 0, VK_WHOLE_SIZE, 0, &address), "map a buffer");
    mapped = static_cast<std::byte*>(address);
  }
}

Buffer::Buffer(size_t count, size_t stride, Bytes contents)
    : storage_(std::make_shared<BufferStorage>(count * stride, BufferStorage::Use::Device)),
      size_(count * stride),
      stride_(std::max<size_t>(stride, 1)) {
  contents = contents.first(std::min(contents.size(), size_));
  // New storage is not yet used by any recorded work, so it can be written at once. The padding is
  // cleared as well: 5 bytes given for a buffer of 12 leave 11 of the 16 to zero.
  if (storage_->mapped) {
    std::byte* rest = std::ranges::copy(contents, storage_->mapped).out;
    std::fill(rest, storage_->mapped + storage_->size, std::byte{});
    return;
  }
  // The zeros must be recorded before the contents, or they would wipe them.
  if (contents.size() < size_) Fill(0);
  WriteBytes(contents, 0);
}

Buffer Buffer::Transient(Bytes contents, size_t stride) {
  const Arena::Piece piece = State().queue.transient().Copy(contents);
  return Access::View(piece.block, piece.offset, piece.size, std::max<size_t>(stride, 1));
}

void Buffer::WriteBytes(Bytes bytes, size_t offset) const {
  // A write that does not fit is refused whole, unlike `CopyTo`, which shortens it.
  if (offset + bytes.size() > size_) {
    Log::Error("{} bytes at {} do not fit in a buffer of {}", bytes.size(), offset, size_);
    return;
  }
  if (bytes.empty()) return;
  const Arena::Piece staged = State().queue.staging().Copy(bytes);
  Access::View(staged.block, staged.offset, staged.size, 1).CopyTo(*this, offset);
}

void Buffer::Fill(uint32_t word) const {
  if (size_ == 0) return;
  // Vulkan fills whole words, so 6 bytes become 8. In a buffer that starts its own storage, the
  // padding takes the extra.
  vkCmdFillBuffer(State().queue.NextOperation(), storage_->handle, offset_, (size_ + 3) / 4 * 4, word);
}

void Buffer::CopyTo(const Buffer& destination, size_t destination_byte_offset) const {
  if (size_ == 0 || destination_byte_offset >= destination.size_) return;
  // Copying 100 bytes to offset 16 of a 64-byte destination moves 48.
  const VkBufferCopy region{offset_, destination.offset_ + destination_byte_offset,
                            std::min(size_, destination.size_ - destination_byte_offset)};
  vkCmdCopyBuffer(State().queue.NextOperation(), storage_->handle, destination.storage_->handle, 1, &region);
}

std::vector<std::byte> Buffer::ReadBytes() const {
  const auto copy = CopyForHost(*this);
  // The copy has to be recorded before this wait, because its mapped bytes mean nothing until the
  // device has run it.
  Finish();
  return {copy->mapped, copy->mapped + size_};
}

void Buffer::ReadAsync(std::function<void(Bytes)> arrived) const {
  // The callback owns the copy, so the span it hands over is good only during the call. The size
  // is captured apart because the copy's own is rounded up.
  State().queue.Notify([copy = CopyForHost(*this), size = size_, arrived = std::move(arrived)] {
    arrived({copy->mapped, size});
  });
}

}  // namespace vornly::Gpu
