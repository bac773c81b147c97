#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace vornly::testing {

/// Keeps what is logged while it lives, and fails the test on an error that nobody took. One at a time.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  /// How many lines of any level held `text`.
  int Count(std::string_view text) const;
  /// Forgives the errors that hold `text`, and says how many there were.
  int TakeErrors(std::string_view text = "");

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
};

}  // namespace vornly::testing
