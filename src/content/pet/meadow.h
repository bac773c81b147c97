#pragma once

#include <functional>

namespace vornly::content {

/// The grass, the flowers, rain and snow: too small to be missed in the pond's reflection, which leaves
/// them out.
inline constexpr int kUnreflectedLayer = 10;

/// The sunny place where the pet stands, at the origin, seen from +z.
void AddMeadow();
std::function<void()> PreloadMeadow();
/// The same walk under autumn pines, late in the afternoon.
void AddForest();
std::function<void()> PreloadForest();

}  // namespace vornly::content
