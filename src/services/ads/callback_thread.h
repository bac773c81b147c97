#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vornly {

/// A thread that runs what it is given, in order. Destroying it drops what has not begun.
class CallbackThread {
 public:
  /// In a headless run this waits until `work` is done, so that runs repeat.
  void Post(std::function<void()> work);

 private:
  void Serve(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::function<void()>> queue_;
  std::jthread thread_{[this](std::stop_token stop) { Serve(stop); }};
};

}  // namespace vornly
