#pragma once

#include <iterator>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"

namespace vornly {

/// The part of `Registry` that is the same for every member type.
class RegistryBase {
 public:
  /// Counts by walking.
  int size() const;
  bool empty() const { return NextLiving(0, members_.size()) == members_.size(); }

 protected:
  void Add(Handle member);
  void Remove(Handle member);
  bool Contains(Handle member) const;
  size_t NextLiving(size_t index, size_t end) const {
    while (index < end && !members_[index].Resolve()) ++index;
    return index;
  }

  std::vector<Handle> members_;  // those that left are gaps, closed when nobody walks
  mutable int walkers_ = 0;

 private:
  void CloseGaps();

  std::unordered_map<uint32_t, size_t> index_of_slot_;
  size_t close_gaps_at_ = 0;
};

/// Objects or components in the order they joined; joining and leaving take constant time, and a destroyed
/// member leaves by itself. A walk skips those that leave during it and does not reach those that join.
template <class T>
class Registry : public RegistryBase {
 public:
  class Walk {
   public:
    explicit Walk(const Registry& registry) : registry_(registry), end_(registry.members_.size()) {
      ++registry_.walkers_;
      index_ = registry_.NextLiving(0, end_);
    }
    Walk(const Walk&) = delete;
    ~Walk() { --registry_.walkers_; }

    T& operator*() const { return *static_cast<T*>(registry_.members_[index_].Resolve()); }
    void operator++() { index_ = registry_.NextLiving(index_ + 1, end_); }
    bool operator==(std::default_sentinel_t) const { return index_ == end_; }

   private:
    const Registry& registry_;
    size_t index_, end_;
  };

  /// Adding a member twice, or removing a stranger, does nothing.
  void Add(const T* member) { RegistryBase::Add(member->handle()); }
  void Remove(const T* member) { RegistryBase::Remove(member->handle()); }
  bool Contains(const T* member) const { return member && RegistryBase::Contains(member->handle()); }

  Walk begin() const { return Walk(*this); }
  std::default_sentinel_t end() const { return {}; }

  T* First() const {
    return Find([](const T&) { return true; });
  }

  template <class Predicate>
  T* Find(Predicate matches) const {
    for (T& member : *this) {
      if (matches(member)) return &member;
    }
    return nullptr;
  }

  std::vector<Ref<T>> ToList() const {
    std::vector<Ref<T>> list;
    for (T& member : *this) list.emplace_back(member);
    return list;
  }
};

}  // namespace vornly
