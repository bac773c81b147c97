#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/object.h"

namespace vornly::content {

/// The grass, the flowers, rain and snow: too small to be missed in the pond's reflection, which leaves
/// them out.
inline constexpr int kUnreflectedLayer = 10;
/// Trees, rocks, the fence and the animals: solid, but the walk camera fades them rather than come closer.
inline constexpr int kPropLayer = 11;
/// The crowns of trees, which nothing meets: only the walk camera's line of sight finds them.
inline constexpr int kCrownLayer = 12;
/// How much of a prop or an animal shows while the walk camera looks through it.
inline constexpr float kSeenThrough = 0.3f;

/// A prop of the settings that a walker bumps into where it looks solid, and that the walk camera sees
/// through.
Object& AddSolidProp(Object& parent, std::string_view model, Vec3 position, float yaw = 0, float scale = 1);

/// The sunny place where the pet stands, at the origin, seen from +z.
void AddMeadow();
std::function<void()> PreloadMeadow();
/// The same walk under autumn pines, late in the afternoon.
void AddForest();
std::function<void()> PreloadForest();

}  // namespace vornly::content
