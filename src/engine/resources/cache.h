#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace vornly {

/// A shared asset: immutable, compared by identity, and none when it could not be loaded.
template <class T>
using Asset = std::shared_ptr<const T>;

/// Loads each name once. A failure is remembered too, so it is logged once. Main thread only.
template <class T>
class Cache {
 public:
  template <class Loader>
  Asset<T> Get(std::string_view name, Loader&& load) {
    auto found = assets_.find(name);
    if (found == assets_.end()) found = assets_.emplace(name, Entry{load()}).first;
    found->second.wanted = true;
    return found->second.asset;
  }

  /// Lets go of what nobody else holds and nobody has asked for since the last trim, so that what a scene
  /// preloads outlasts the change to it.
  void Trim() {
    std::erase_if(assets_, [](const auto& entry) {
      return !entry.second.wanted && entry.second.asset.use_count() == 1;
    });
    for (auto& [name, entry] : assets_) entry.wanted = false;
  }
  void Clear() { assets_.clear(); }

 private:
  struct Entry {
    Asset<T> asset;
    bool wanted = true;
  };

  std::map<std::string, Entry, std::less<>> assets_;
};

}  // namespace vornly
