#pragma once

#include <functional>

namespace vornly {

/// Calls `work` for each index below `count` on all cores, and returns when all are done. The first
/// exception is thrown again here. Called from inside such work, it stays on the calling thread.
void ParallelFor(int count, const std::function<void(int)>& work);

}  // namespace vornly
