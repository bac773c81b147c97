/*
 * Keeps the axes in one map by name, where only `Create` adds entries and the other functions look
 * them up.
 */
#include "engine/input/virtual_axes.h"

#include <map>
#include <string>

#include "engine/core/math.h"

namespace vornly::VirtualAxes {
namespace {

// Made on first use, so it exists even for calls during static initialisation. `std::less<>`
// allows lookups by `string_view` without building a string.
std::map<std::string, float, std::less<>>& Axes() {
  static std::map<std::string, float, std::less<>> axes;
  return axes;
}

}  // namespace

void Create(std::string_view name) { Axes().try_emplace(std::string(name), 0.f); }

void Remove(std::string_view name) {
  if (const auto axis = Axes().find(name); axis != Axes().end()) Axes().erase(axis);
}

bool Exists(std::string_view name) { return Axes().contains(name); }

void Set(std::string_view name, float value) {
  if (const auto axis = Axes().find(name); axis != Axes().end()) axis->second = glm::clamp(value, -1.f, 1.f);
}

float Get(std::string_view name) {
  const auto axis = Axes().find(name);
  return axis == Axes().end() ? 0.f : axis->second;
}

}  // namespace vornly::VirtualAxes
