/*
 * Sends log lines to standard error and to an optional observer under one lock, so threads take
 * turns. The error count and the printed level are atomics, so they can be read or set without it.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace vornly::Log {
namespace {

std::mutex mutex;
std::atomic<int> errors;
std::atomic<Level> printed = Level::Warning;
std::function<void(Level, std::string_view)> observer;

}  // namespace

void Write(Level level, std::string_view line) {
  static constexpr const char* kLabels[] = {"info", "warning", "error"};
  const std::lock_guard lock(mutex);
  if (level == Level::Error) ++errors;
  if (level >= printed) {
    std::fprintf(stderr, "%s: %.*s\n", kLabels[static_cast<int>(level)], static_cast<int>(line.size()),
                 line.data());
  }
  // Lines too low to be printed still come here. The lock is held during the call, so an observer
  // must not log or replace itself.
  if (observer) observer(level, line);
}

int ErrorCount() { return errors; }

void SetPrintedLevel(Level level) { printed = level; }

void SetObserver(std::function<void(Level, std::string_view)> function) {
  const std::lock_guard lock(mutex);
  observer = std::move(function);
}

}  // namespace vornly::Log
