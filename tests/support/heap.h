#pragma once

#include <malloc.h>

#include <cstddef>

namespace vornly::testing {

/// What the program holds on the heap, over all threads: unlike the resident size, it does not depend on how
/// threads happened to share out the allocator's arenas.
inline size_t HeapBytes() { return mallinfo2().uordblks; }

}  // namespace vornly::testing
