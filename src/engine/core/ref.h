#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace vornly {

class Referent;

/// A place in the table of living things, and which of its tenants is meant.
struct Handle {
  uint32_t slot = 0;  // slot 0 never holds anything
  uint32_t generation = 0;

  Referent* Resolve() const;
  bool operator==(const Handle&) const = default;
};

/// Something that a `Ref` can point at. Main thread only.
class Referent {
 public:
  Referent();
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;
  virtual ~Referent() { Retire(); }

  Handle handle() const { return handle_; }

 protected:
  /// From now on every reference to this reads as none.
  void Retire();

 private:
  friend struct Handle;
  struct Slot {
    Referent* tenant;
    uint32_t generation;
    uint32_t next_free;
  };
  // Plain data, so that references held in statics can be read until the process ends.
  static Slot vacant_;  // the whole table, until something is made
  static Slot* slots_;

  Handle handle_;
};

inline Referent* Handle::Resolve() const {
  const Referent::Slot& place = Referent::slots_[slot];
  return place.generation == generation ? place.tenant : nullptr;
}

[[noreturn]] void ThrowMissingReference(const std::type_info& type);

/// Points at an object or a component, and reads as none once that is destroyed. It converts to and from a
/// plain pointer. Following a none reference throws, which the engine logs at the edge of the call.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? target->handle() : Handle{}) {}
  Ref(T& target) : handle_(target.handle()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : handle_(other.handle()) {}

  T* get() const { return static_cast<T*>(handle_.Resolve()); }
  operator T*() const { return get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = get();
    if (!target) ThrowMissingReference(typeid(T));
    return *target;
  }

  Handle handle() const { return handle_; }

 private:
  Handle handle_;
};

}  // namespace vornly
