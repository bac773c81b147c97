/*
 * Keeps what is set by name in one list of entries, with all plain bytes in a shared array that
 * each entry points into by offset.
 */
#include "engine/gpu/bindings.h"

#include <algorithm>

namespace vornly::Gpu {

Bindings::Entry& Bindings::EntryFor(Name name) {
  const auto found = std::ranges::find(entries_, name, &Entry::name);
  return found != entries_.end() ? *found : entries_.emplace_back(Entry{name});
}

Bindings& Bindings::SetBytes(Name name, Bytes value) {
  Entry& entry = EntryFor(name);
  // A value that fits its old room is overwritten in place. A larger one moves to the end, and its
  // old bytes stay unused until `Clear`: after 4 bytes, setting 16 appends 16.
  if (value.size() > entry.room) {
    entry.offset = values_.size();
    entry.room = value.size();
    values_.resize(values_.size() + value.size());
  }
  entry.size = value.size();
  entry.buffer = {};
  std::ranges::copy(value, values_.begin() + entry.offset);
  return *this;
}

Bindings& Bindings::Set(Name name, const Buffer& buffer) {
  EntryFor(name).buffer = buffer;
  return *this;
}

Bindings& Bindings::Set(Name name, const AppendBuffer& buffer) {
  Set(name, buffer.records);
  // `name` is this call's own copy, so extending it after the first `Set` cannot misplace the
  // records.
  return Set(name.Extend("Count"), buffer.counter);
}

Bindings& Bindings::Set(Name name, const Texture& texture, Sampler sampler) {
  Entry& entry = EntryFor(name);
  entry.texture = texture;
  entry.sampler = sampler;
  return *this;
}

void Bindings::Clear() {
  entries_.clear();
  values_.clear();
}

}  // namespace vornly::Gpu
