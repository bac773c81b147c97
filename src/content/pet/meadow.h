#pragma once

#include <functional>

namespace vornly::content {

/// The sunny place where the pet stands, at the origin, seen from +z.
void AddMeadow();
std::function<void()> PreloadMeadow();

}  // namespace vornly::content
