#pragma once

#include <chrono>

namespace vornly {

/// Measures wall time. For figures only: rules run on `Time`, so that runs repeat.
class Stopwatch {
 public:
  double milliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace vornly
