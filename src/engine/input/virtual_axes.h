#pragma once

#include <string_view>

namespace vornly {

/// Named axes from -1 to 1 that controls of a game's own set and its code reads, as it would a gamepad's.
/// Main thread only.
namespace VirtualAxes {

/// At 0. Creating one that exists leaves it as it is.
void Create(std::string_view name);
void Remove(std::string_view name);
bool Exists(std::string_view name);
/// Clamped; an axis that does not exist is not made by it.
void Set(std::string_view name, float value);
/// 0 for one that does not exist.
float Get(std::string_view name);

}  // namespace VirtualAxes

}  // namespace vornly
