#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace vornly {

/// Names one listener of one event; 0 names none.
using ListenerId = uint64_t;

/// Calls its listeners in the order they joined. One that joins during a call waits for the next; one that
/// leaves, or whose owner is destroyed, is not called again. Main thread only.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  /// Listens for as long as `owner` lives; with no owner, until removed.
  ListenerId Add(const Referent* owner, std::function<void(Args...)> function) {
    Prune();
    listeners_.push_back(std::make_shared<Listener>(
        Listener{++last_id_, owner ? owner->handle() : Handle{}, std::move(function)}));
    return last_id_;
  }

  template <class Owner, class Base, class Result, class... Parameters>
  ListenerId Add(Owner* owner, Result (Base::*method)(Parameters...)) {
    return Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Remove(ListenerId id) {
    RemoveIf([id](const Listener& listener) { return listener.id == id; });
  }
  /// Removes every listener of this owner.
  void Remove(const Referent* owner) {
    RemoveIf([owner](const Listener& listener) { return listener.owner == owner->handle(); });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  bool HasListeners() const {
    return std::any_of(listeners_.begin(), listeners_.end(), [](auto& listener) { return listener->live(); });
  }

  void operator()(Args... args) const {
    if (listeners_.empty()) return;
    // A listener may change the list, or destroy the event itself.
    const auto snapshot = listeners_;
    for (const auto& listener : snapshot) {
      if (listener->live()) Guarded([&] { listener->function(args...); });
    }
  }

 private:
  struct Listener {
    ListenerId id;
    Handle owner;
    std::function<void(Args...)> function;

    bool live() const { return id != 0 && (owner == Handle{} || owner.Resolve()); }
  };

  template <class Predicate>
  void RemoveIf(Predicate leaves) {
    for (auto& listener : listeners_) {
      if (leaves(*listener)) listener->id = 0;
    }
    Prune();
  }

  void Prune() {
    std::erase_if(listeners_, [](auto& listener) { return !listener->live(); });
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
  ListenerId last_id_ = 0;
};

}  // namespace vornly
