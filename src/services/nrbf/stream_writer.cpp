/*
 * Builds the stream by appending bytes, and numbers objects upward from last_id_. An object met by
 * reference gets its id at once and its body later: PutReference queues a callback, and Finish
 * runs the queue until it is empty. Layouts are told apart by address, not by content.
 */
#include "services/nrbf/stream_writer.h"

namespace vornly::nrbf {
namespace {

constexpr int32_t kLibraryId = 2;

}  // namespace

StreamWriter::StreamWriter(std::string_view library) : last_id_(kLibraryId) {
  Put(Record::SerializedStreamHeader);
  for (const int32_t field : {kRootId, -1, 1, 0}) PutInt(field);
  Put(Record::BinaryLibrary);
  PutInt(kLibraryId);
  PutText(library);
}

void StreamWriter::BeginObject(int32_t id, const Layout& layout) {
  // The first object of a layout spells it out, and later ones name that object's id: after object
  // 3, object 5 writes only 5 and 3.
  const auto [first, is_new] = described_.try_emplace(&layout, id);
  if (!is_new) {
    Put(Record::ClassWithId);
    PutInt(id);
    return PutInt(first->second);
  }
  Put(layout.is_system ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes);
  PutInt(id);
  PutText(layout.name);
  PutInt(static_cast<int32_t>(layout.members.size()));
  for (const auto& member : layout.members) PutText(member.name);
  for (const auto& member : layout.members) Put(member.type.kind);
  for (const auto& member : layout.members) PutTypeDetails(member.type);
  if (!layout.is_system) PutInt(kLibraryId);
}

void StreamWriter::BeginArray(int32_t id, int32_t length, const Type& element) {
  constexpr int kSingleShape = 0, kRank = 1;
  Put(Record::BinaryArray);
  PutInt(id);
  Put(kSingleShape);
  PutInt(kRank);
  PutInt(length);
  Put(element.kind);
  PutTypeDetails(element);
}

void StreamWriter::PutBits(uint64_t bits, size_t count) {
  // Lowest byte first: 300 in 4 bytes is 44, 1, 0, 0. The count must not pass 8, the size of the
  // number.
  for (size_t i = 0; i < count; ++i) Put(bits >> 8 * i);
}

void StreamWriter::PutString(std::string_view text) {
  Put(Record::BinaryObjectString);
  PutInt(++last_id_);
  PutText(text);
}

void StreamWriter::PutReference(std::function<void(int32_t)> write) {
  Put(Record::MemberReference);
  PutInt(++last_id_);
  owed_.emplace_back(last_id_, std::move(write));
}

void StreamWriter::PutSingleton(const Layout& layout) {
  if (const auto known = singletons_.find(&layout); known != singletons_.end()) {
    Put(Record::MemberReference);
    return PutInt(known->second);
  }
  PutReference([this, &layout](int32_t id) { BeginObject(id, layout); });
  // PutReference has just left the new object's id in last_id_.
  singletons_[&layout] = last_id_;
}

std::string StreamWriter::Finish() {
  // A callback may add to the queue as it runs. A deque leaves the running element in place
  // meanwhile, and it is popped only after it returns.
  for (; !owed_.empty(); owed_.pop_front()) owed_.front().second(owed_.front().first);
  Put(Record::MessageEnd);
  return std::move(bytes_);
}

void StreamWriter::PutText(std::string_view text) {
  size_t length = text.size();
  // Seven bits to a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC,
  // 0x02.
  for (; length >= 0x80; length >>= 7) Put(length | 0x80);
  Put(length);
  bytes_ += text;
}

void StreamWriter::PutTypeDetails(const Type& type) {
  if (type.kind == BinaryType::Primitive) Put(type.primitive);
  if (!type.class_name.empty()) PutText(type.class_name);
  if (type.kind == BinaryType::Class) PutInt(kLibraryId);
}

}  // namespace vornly::nrbf
