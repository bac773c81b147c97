/*
 * Makes the local time stamp of the object graph format from the system clock.
 */
#include "services/nrbf/format.h"

#include <chrono>
#include <ctime>

namespace vornly::nrbf {

DateTime DateTime::LocalNow() {
  constexpr uint64_t kLocal = uint64_t{2} << 62;
  constexpr std::chrono::seconds kBefore1970{62'135'596'800};
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  ::localtime_r(&seconds, &local);
  // Moves the count's start from 1970 to the year 1, and adds the zone's offset to give local
  // time.
  const Ticks ticks =
      std::chrono::floor<Ticks>(now.time_since_epoch()) + kBefore1970 + std::chrono::seconds(local.tm_gmtoff);
  return {kLocal | static_cast<uint64_t>(ticks.count())};
}

}  // namespace vornly::nrbf
