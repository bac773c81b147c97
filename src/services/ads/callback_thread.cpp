/*
 * Passes work to one thread through a locked queue.
 */
#include "services/ads/callback_thread.h"

#include "engine/core/log.h"
#include "engine/host/application.h"

namespace vornly {

void CallbackThread::Post(std::function<void()> work) {
  std::unique_lock lock(mutex_);
  queue_.push_back(std::move(work));
  changed_.notify_all();
  if (Application::IsHeadless()) changed_.wait(lock, [this] { return queue_.empty(); });
}

void CallbackThread::Serve(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
    const auto work = std::move(queue_.front());
    lock.unlock();
    Guarded(work);
    lock.lock();
    // Work leaves the queue only after it has run, so an empty queue means that all is done, which
    // the headless wait in `Post` relies on.
    queue_.pop_front();
    changed_.notify_all();
  }
}

}  // namespace vornly
