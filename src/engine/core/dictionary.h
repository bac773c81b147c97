#pragma once

#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vornly {

/// A hash map that is walked in entry order: a new key takes the entry freed last, or else a new one at the
/// end. Removing keys during a walk is safe. Adding one may move the values.
template <class Key, class Value>
class Dictionary {
 public:
  using Entry = std::pair<Key, Value>;

  template <class Owner, class Element>
  class Cursor {
   public:
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;

    Cursor() = default;
    explicit Cursor(Owner* owner) : owner_(owner) { SkipFreed(); }

    Element& operator*() const { return *owner_->entries_[index_]; }
    Element* operator->() const { return &**this; }
    Cursor& operator++() {
      ++index_;
      SkipFreed();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return index_ >= owner_->entries_.size(); }

   private:
    void SkipFreed() {
      while (index_ < owner_->entries_.size() && !owner_->entries_[index_]) ++index_;
    }

    Owner* owner_ = nullptr;
    size_t index_ = 0;
  };

  int size() const { return static_cast<int>(index_of_.size()); }
  bool empty() const { return index_of_.empty(); }
  bool Contains(const Key& key) const { return index_of_.contains(key); }

  const Value* Find(const Key& key) const {
    const auto found = index_of_.find(key);
    return found == index_of_.end() ? nullptr : &entries_[found->second]->second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  Value Get(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  /// Adds the key, with a default value, when it is absent.
  Value& operator[](Key key) {
    const auto [place, added] = index_of_.try_emplace(key, freed_.empty() ? entries_.size() : freed_.back());
    if (added) {
      used_ = true;
      if (freed_.empty()) {
        entries_.emplace_back();
      } else {
        freed_.pop_back();
      }
      entries_[place->second].emplace(std::move(key), Value{});
    }
    return entries_[place->second]->second;
  }

  bool Remove(const Key& key) {
    const auto node = index_of_.extract(key);
    if (node.empty()) return false;
    entries_[node.mapped()].reset();
    freed_.push_back(node.mapped());
    return true;
  }

  void Clear() {
    entries_.clear();
    freed_.clear();
    index_of_.clear();
  }

  /// Whether it has ever held an entry; saved games record the difference.
  bool was_used() const { return used_; }
  void MarkUsed() { used_ = true; }

  auto begin() { return Cursor<Dictionary, Entry>(this); }
  auto begin() const { return Cursor<const Dictionary, const Entry>(this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::vector<std::optional<Entry>> entries_;
  std::vector<size_t> freed_;
  std::unordered_map<Key, size_t> index_of_;
  bool used_ = false;
};

}  // namespace vornly
