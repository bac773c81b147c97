#pragma once

#include <vulkan/vulkan.h>

#include "engine/gpu/device.h"
#include "engine/gpu/pass.h"

namespace vornly::Gpu {

/// Destroys device objects once they are let go and the work that may use them is done, or else at shutdown.
class Ownership {
 public:
  Ownership() = default;
  Ownership(const Ownership&) = delete;
  ~Ownership();

  void Take(std::function<void(VkDevice)> destroy, LiveObjects counts_as = {});

 private:
  std::vector<uint64_t> ids_;
};

struct BufferStorage {
  enum class Use { Device, Host };

  BufferStorage(size_t size, Use use);

  VkBuffer handle = VK_NULL_HANDLE;
  size_t size;
  std::byte* mapped = nullptr;  // always for the host; for the device, where the two share their memory
  Ownership ownership;
};

/// Images stay in the general layout all their lives, so that one kind of barrier serves for everything.
struct TextureStorage {
  explicit TextureStorage(const TextureOptions& options);

  TextureOptions options;
  uint32_t levels = 1;
  VkImageAspectFlags aspect;
  VkImage image = VK_NULL_HANDLE;
  VkImageView view = VK_NULL_HANDLE;
  VkImageView first_level = VK_NULL_HANDLE;
  Ownership ownership;
};

VkFormat FormatOf(Format format);

/// What the public handles hide.
struct Access {
  using Entry = Bindings::Entry;

  static Buffer View(std::shared_ptr<BufferStorage> storage, size_t offset, size_t size, size_t stride) {
    Buffer buffer;
    buffer.storage_ = std::move(storage);
    buffer.offset_ = offset;
    buffer.size_ = size;
    buffer.stride_ = stride;
    return buffer;
  }
  static VkDescriptorBufferInfo Range(const Buffer& buffer) {
    return {buffer.storage_->handle, buffer.offset_, buffer.size_};
  }
  static const TextureStorage& Of(const Texture& texture) { return *texture.storage_; }
  static ProgramStorage& Of(const GraphicsProgram& program) { return *program.storage_; }

  static const std::vector<Entry>& Entries(const Bindings& bindings) { return bindings.entries_; }
  static Bytes Value(const Bindings& bindings, const Entry& entry) {
    return {bindings.values_.data() + entry.offset, entry.size};
  }

  static const auto& Attributes(const VertexLayout& layout) { return layout.attributes_; }
  static VertexLayout::Rate Rate(const VertexLayout& layout) { return layout.rate_; }
  static uint64_t Hash(const VertexLayout& layout) { return layout.hash_; }
};

}  // namespace vornly::Gpu
