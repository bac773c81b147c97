/*
 * Starts xdg-open for each target and watches the process without blocking. `Open` records the
 * process in `openings`, and `RunFrame` asks once a frame whether it has ended, which also reaps
 * it. A failed start takes the same path, so `on_failure` never runs inside `Open`.
 */
#include "engine/host/desktop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "engine/host/application.h"

namespace vornly::Desktop {
namespace {

struct Opening {
  pid_t opener;  // 0 when none could be started
  std::function<void()> on_failure;
};

std::vector<Opening> openings;

// SDL's own call does not say whether the opener knew what to do, and store links are rarely known.
pid_t StartOpener(std::string target) {
  // A leading dash would be read as an option by the opener.
  if (target.empty() || target.starts_with('-')) return 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::string program = "xdg-open";
  char* arguments[] = {program.data(), target.data(), nullptr};
  pid_t opener = 0;
  const bool started = posix_spawnp(&opener, program.c_str(), &actions, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  return started ? opener : 0;
}

}  // namespace

void Open(const std::string& target, std::function<void()> on_failure) {
  Log::Info("Open {}", target);
  if (!Application::IsHeadless()) openings.push_back({StartOpener(target), std::move(on_failure)});
}

void RunFrame() {
  // The list is emptied first, so a callback may call `Open` without disturbing this loop.
  for (Opening& opening : std::exchange(openings, {})) {
    // Stays 1 when there was no opener or the wait fails, so both count as failures.
    int status = 1;
    if (opening.opener != 0 && waitpid(opening.opener, &status, WNOHANG) == 0) {
      openings.push_back(std::move(opening));
    } else if (status != 0) {
      Guarded(opening.on_failure);
    }
  }
}

}  // namespace vornly::Desktop
