#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace vornly {

void ParallelFor(int count, const std::function<void(int)>& work) {
  // True at first, so that it is kept with initialised thread storage: the linker placed a lone zero-filled
  // byte of it on a page that it never maps, and the loader then refused the whole program.
  thread_local bool may_start_workers = true;
  if (!may_start_workers || count <= 1) {
    for (int i = 0; i < count; ++i) work(i);
    return;
  }

  std::atomic<int> next = 0;
  std::atomic_flag failed;
  std::exception_ptr fault;
  const auto drain = [&] {
    may_start_workers = false;
    try {
      for (int i = next++; i < count; i = next++) work(i);
    } catch (...) {
      if (!failed.test_and_set()) fault = std::current_exception();
    }
  };
  std::vector<std::jthread> workers(std::clamp<int>(std::thread::hardware_concurrency(), 1, count));
  for (auto& worker : workers) worker = std::jthread(drain);
  workers.clear();
  if (fault) std::rethrow_exception(fault);
}

}  // namespace vornly
