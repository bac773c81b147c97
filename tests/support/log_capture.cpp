/*
 * Records log lines through an observer and turns leftover errors into a test failure on
 * destruction. A mutex guards both lists, since lines may arrive from several threads.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace vornly::testing {
namespace {

auto Holding(std::string_view text) {
  return [text](const std::string& line) { return line.find(text) != line.npos; };
}

}  // namespace

LogCapture::LogCapture() {
  Log::SetObserver([this](Log::Level level, std::string_view line) {
    const std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
    if (level == Log::Level::Error) errors_.emplace_back(line);
  });
}

LogCapture::~LogCapture() {
  // The observer holds `this`, so it must go before the members do.
  Log::SetObserver({});
  if (!errors_.empty()) ADD_FAILURE() << errors_.size() << " errors were logged; the first: " << errors_[0];
}

int LogCapture::Count(std::string_view text) const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(std::ranges::count_if(lines_, Holding(text)));
}

int LogCapture::TakeErrors(std::string_view text) {
  const std::lock_guard lock(mutex_);
  // Taken errors leave errors_ but stay in lines_, where Count still finds them.
  return static_cast<int>(std::erase_if(errors_, Holding(text)));
}

}  // namespace vornly::testing
