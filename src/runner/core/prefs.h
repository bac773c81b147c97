#pragma once

#include <limits>
#include <string_view>

#include "engine/host/settings.h"

/// The runner's stored counters. A stored value may be anything, so sums saturate rather than wrap.
namespace vornly::runner::Prefs {

inline int Get(std::string_view key, int fallback = 0) { return Settings::GetInt(key, fallback); }

constexpr int SaturatingAdd(int value, long long delta) {
  const long long sum = static_cast<long long>(value) + delta;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

inline void Add(std::string_view key, long long delta, int fallback = 0) {
  Settings::SetInt(key, SaturatingAdd(Get(key, fallback), delta));
}

/// Mission counters count down as the run goes.
inline void CountDown(std::string_view key) { Add(key, -1); }

}  // namespace vornly::runner::Prefs
