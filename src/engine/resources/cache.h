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
    const auto found = assets_.find(name);
    if (found != assets_.end()) return found->second;
    return assets_.emplace(name, load()).first->second;
  }

  /// Lets go of what nobody else holds.
  void Trim() {
    std::erase_if(assets_, [](const auto& entry) { return entry.second.use_count() == 1; });
  }
  void Clear() { assets_.clear(); }

 private:
  std::map<std::string, Asset<T>, std::less<>> assets_;
};

}  // namespace vornly
