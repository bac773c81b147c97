#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace vornly::Gpu {

struct BufferStorage;
using Bytes = std::span<const std::byte>;

template <class List>
Bytes BytesOf(const List& list) {
  return std::as_bytes(std::span(list));
}

template <class T>
std::vector<T> ListFromBytes(Bytes bytes) {
  std::vector<T> list(bytes.size() / sizeof(T));
  if (!list.empty()) std::memcpy(static_cast<void*>(list.data()), bytes.data(), list.size() * sizeof(T));
  return list;
}

/// A run of equal records on the device. Any buffer can serve as a program's storage or uniform block, as
/// vertices, as 32-bit indices or as indirect arguments. Nothing is read or written beyond its end.
class Buffer {
 public:
  Buffer() = default;
  /// Filled with zeros, after what `contents` holds.
  Buffer(size_t count, size_t stride, Bytes contents = {});

  /// From a vector, an array or a span.
  template <class List>
  static Buffer From(const List& list) {
    return Buffer(std::size(list), sizeof(*std::data(list)), BytesOf(list));
  }
  /// Costs little more than the copy, is only to be read, and lasts until the end of the frame.
  static Buffer Transient(Bytes contents, size_t stride);
  template <class List>
  static Buffer Transient(const List& list) {
    return Transient(BytesOf(list), sizeof(*std::data(list)));
  }

  explicit operator bool() const { return storage_ != nullptr; }
  bool operator==(const Buffer&) const = default;
  int count() const { return static_cast<int>(size_ / stride_); }
  size_t stride() const { return stride_; }
  size_t size_in_bytes() const { return size_; }

  template <class List>
  void Write(const List& list, size_t byte_offset = 0) const {
    WriteBytes(BytesOf(list), byte_offset);
  }
  /// Sets every 32-bit word.
  void Fill(uint32_t word) const;
  /// As much as fits.
  void CopyTo(const Buffer& destination, size_t destination_byte_offset = 0) const;

  /// Waits for the device.
  template <class T>
  std::vector<T> Read() const {
    return ListFromBytes<T>(ReadBytes());
  }
  /// Calls back with the contents as they are now, at the start of a later frame: the next one when there is
  /// no window.
  void ReadAsync(std::function<void(Bytes)> arrived) const;

 private:
  friend struct Access;

  void WriteBytes(Bytes bytes, size_t offset) const;
  std::vector<std::byte> ReadBytes() const;

  std::shared_ptr<BufferStorage> storage_;
  size_t offset_ = 0, size_ = 0, stride_ = 1;
};

/// A buffer that programs add records to; see APPEND_BUFFER in shaders/include/bindings.glsl.
struct AppendBuffer {
  AppendBuffer() = default;
  AppendBuffer(size_t capacity, size_t stride) : records(capacity, stride), counter(1, sizeof(uint32_t)) {}

  explicit operator bool() const { return static_cast<bool>(records); }
  void SetCount(uint32_t count) const { counter.Fill(count); }
  /// Such as into indirect arguments.
  void CopyCount(const Buffer& destination, size_t byte_offset) const {
    counter.CopyTo(destination, byte_offset);
  }

  Buffer records;
  Buffer counter;  // never beyond the capacity
};

}  // namespace vornly::Gpu
