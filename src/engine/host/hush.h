#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace vornly {

/// Runs `probe` with standard error shut. While SDL looks for a display or a sound card, the libraries below
/// it print a page about each thing that they do not find, which would bury our own one line.
template <class Function>
auto Hushed(Function&& probe) {
  const int kept = ::dup(STDERR_FILENO), sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  ::dup2(sink, STDERR_FILENO);
  const auto found = probe();
  ::dup2(kept, STDERR_FILENO);
  ::close(kept);
  ::close(sink);
  return found;
}

}  // namespace vornly
