#pragma once

#include <functional>

namespace vornly::testing {

/// Runs `work` in a copy of this process, and fails the test if it fails or crashes there. The copy has no
/// other threads, so call it before this process has started an engine.
void RunInChildProcess(const std::function<void()>& work);

}  // namespace vornly::testing
