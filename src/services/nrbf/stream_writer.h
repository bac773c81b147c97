#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "services/nrbf/format.h"

namespace vornly::nrbf {

/// Writes records and numbers them. Objects that are referred to follow the root breadth first.
class StreamWriter {
 public:
  static constexpr int32_t kRootId = 1;

  explicit StreamWriter(std::string_view library);

  /// Their members or elements come next. A layout must outlive the writer.
  void BeginObject(int32_t id, const Layout& layout);
  void BeginValue(const Layout& layout) { BeginObject(-++last_id_, layout); }
  void BeginArray(int32_t id, int32_t length, const Type& element);

  void PutBits(uint64_t bits, size_t count);
  void PutString(std::string_view text);
  void PutNull() { Put(Record::ObjectNull); }
  /// A reference to an object that `write` will write later, under the id that it is given.
  void PutReference(std::function<void(int32_t)> write);
  /// A reference to the one object of a class without members.
  void PutSingleton(const Layout& layout);

  /// Writes all that is still owed, and ends the stream.
  std::string Finish();

 private:
  void Put(auto code) { bytes_ += static_cast<char>(code); }
  void PutInt(int32_t value) { PutBits(static_cast<uint32_t>(value), 4); }
  void PutText(std::string_view text);
  void PutTypeDetails(const Type& type);

  std::string bytes_;
  int32_t last_id_;
  std::deque<std::pair<int32_t, std::function<void(int32_t)>>> owed_;
  std::unordered_map<const Layout*, int32_t> described_, singletons_;
};

}  // namespace vornly::nrbf
