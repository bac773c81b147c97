#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string_view>

/// The engine's log, on standard error. Any thread.
namespace vornly::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

int ErrorCount();
/// Lines below this level are not printed. At first only warnings and errors are.
void SetPrintedLevel(Level level);
/// Also hands every line to `observer`, on the thread that logs it, one at a time.
void SetObserver(std::function<void(Level, std::string_view)> observer);

}  // namespace vornly::Log

namespace vornly {

/// Why the game cannot start, as one line that tells the player what to do.
struct StartupError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Calls into game code. A fault there is logged and ends that one call, not the game.
template <class Function>
void Guarded(Function&& function) {
  try {
    function();
  } catch (const std::exception& fault) {
    Log::Write(Log::Level::Error, fault.what());
  }
}

}  // namespace vornly
