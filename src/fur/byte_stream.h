#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/curve.h"
#include "engine/core/log.h"

namespace vornly::fur {

/// Little-endian records, as the fur files hold them.
class ByteWriter {
 public:
  template <class T>
  requires std::is_trivially_copyable_v<T>
  void Put(const T& value) { bytes_.append(reinterpret_cast<const char*>(&value), sizeof(T)); }
  /// What kind of file, and which version of it.
  void PutHeader(uint32_t magic, uint32_t version) {
    Put(magic);
    Put(version);
  }
  void PutCurve(const Curve& curve) {
    Put(static_cast<uint32_t>(curve.keys.size()));
    for (const Curve::Key& key : curve.keys) Put(key);
  }
  void PutText(std::string_view text) {
    Put(static_cast<uint32_t>(text.size()));
    bytes_.append(text);
  }
  std::string Finish() && { return std::move(bytes_); }

 private:
  std::string bytes_;
};

/// Reading past the end fails once and yields zeros from then on, so a damaged file cannot run away.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  template <class T>
  requires std::is_trivially_copyable_v<T> T Get() {
    T value{};
    if (!Have(sizeof(T))) return value;
    std::memcpy(&value, bytes_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return value;
  }
  /// Whether the bytes begin as `PutHeader` wrote them for this kind and version; logs why not.
  bool GetHeader(uint32_t magic, uint32_t version, std::string_view kind) {
    return GetHeader(magic, version, version, kind).has_value();
  }
  /// The version found, when it is from `oldest` to `newest`.
  std::optional<uint32_t> GetHeader(uint32_t magic, uint32_t oldest, uint32_t newest, std::string_view kind) {
    if (Get<uint32_t>() != magic) {
      Log::Warning("Not a {} file", kind);
      return std::nullopt;
    }
    const auto found = Get<uint32_t>();
    if (found < oldest || found > newest) {
      Log::Warning("A {} file of version {}, where {} to {} are read", kind, found, oldest, newest);
      return std::nullopt;
    }
    return found;
  }
  Curve GetCurve() {
    Curve curve;
    curve.keys.resize(GetCount(sizeof(Curve::Key)));
    for (Curve::Key& key : curve.keys) key = Get<Curve::Key>();
    return curve;
  }
  std::string GetText() {
    const auto size = Get<uint32_t>();
    if (!Have(size)) return {};
    std::string text(bytes_.substr(at_, size));
    at_ += size;
    return text;
  }
  /// A count of records of at least `record_size` bytes each, refused when the rest cannot hold them.
  uint32_t GetCount(size_t record_size) {
    const auto count = Get<uint32_t>();
    if (record_size > 0 && count > (bytes_.size() - at_) / record_size) failed_ = true;
    return failed_ ? 0 : count;
  }
  bool failed() const { return failed_; }
  bool at_end() const { return at_ == bytes_.size(); }

 private:
  bool Have(size_t size) {
    if (!failed_ && bytes_.size() - at_ >= size) return true;
    failed_ = true;
    return false;
  }

  std::string_view bytes_;
  size_t at_ = 0;
  bool failed_ = false;
};

}  // namespace vornly::fur
