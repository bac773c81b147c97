/*
 * Forks, runs the work in the child and brings its verdict back as the exit status.
 */
#include "support/child_process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vornly::testing {

void RunInChildProcess(const std::function<void()>& work) {
  // Text still buffered here would be copied by the fork and printed twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    try {
      work();
    } catch (const std::exception& fault) {
      ADD_FAILURE() << fault.what();
    }
    // _exit flushes no buffers and runs no exit handlers.
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(status, 0) << "the child process failed";
}

}  // namespace vornly::testing
