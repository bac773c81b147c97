/*
 * Keeps the table that turns handles into living objects. Each object takes a slot when
 * constructed and gives it back when retired, raising the slot's generation so that old handles
 * stop matching. Free slots form a list linked by index, in which 0 means the end.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace vornly {
namespace {

uint32_t slot_count = 1;
uint32_t capacity = 1;
uint32_t first_free = 0;

}  // namespace

constinit Referent::Slot Referent::vacant_{};
constinit Referent::Slot* Referent::slots_ = &vacant_;

Referent::Referent() {
  if (first_free == 0) {
    if (slot_count == capacity) {
      Slot* grown = new Slot[std::max(capacity * 2, 4096u)]();
      std::copy_n(slots_, slot_count, grown);
      // The first table is a static, not an allocation, so it must not be deleted.
      if (slots_ != &vacant_) delete[] slots_;
      slots_ = grown;
      capacity = std::max(capacity * 2, 4096u);
    }
    // A new slot is zero-filled, so its `next_free` of 0 leaves the list empty again.
    first_free = slot_count++;
  }
  Slot& place = slots_[first_free];
  handle_ = {first_free, place.generation};
  place.tenant = this;
  first_free = place.next_free;
}

void Referent::Retire() {
  // A second call, such as the destructor's after an early retirement, must not free the slot
  // twice.
  if (!handle_.Resolve()) return;
  slots_[handle_.slot] = {nullptr, handle_.generation + 1, first_free};
  first_free = handle_.slot;
}

void ThrowMissingReference(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  throw std::logic_error(std::string("Followed a missing reference to a ") +
                         (name ? name.get() : type.name()));
}

}  // namespace vornly
