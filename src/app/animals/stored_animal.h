#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "engine/host/settings.h"

namespace vornly::app {

inline constexpr std::string_view kPlayerIndexKey = "PlayerIndex";

/// The index under a settings key. One outside a list of `count` is logged and read as 0.
inline int StoredAnimal(std::string_view key, size_t count) {
  const int index = Settings::GetInt(key);
  if (index >= 0 && static_cast<size_t>(index) < count) return index;
  Log::Warning("\"{}\" is {}, but there are {} animals: taking the first.", key, index, count);
  return 0;
}

}  // namespace vornly::app
