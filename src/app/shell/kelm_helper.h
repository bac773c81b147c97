#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"

namespace vornly::app {

namespace KelmHelper {

template <class List>
int GetRandomNumberFromArray(const List& objects) {
  return Random::Shared().Range(0, static_cast<int>(std::size(objects)));
}

template <class List>
void randomizeList(List& list) {
  const int count = static_cast<int>(std::size(list));
  for (int i = 0; i < count; ++i) std::swap(list[i], list[Random::Shared().Range(i, count)]);
}

/// In the space of the box's parent, as if the box were not turned.
inline Vec3 GetRandomPointInBoxCollider(const BoxCollider& box) {
  Vec3 point = box.center();
  for (int axis = 0; axis < 3; ++axis) point[axis] += box.size()[axis] * Random::Shared().Range(-0.5f, 0.5f);
  return box.object().local_position() + box.object().local_scale() * point;
}

inline Routine waitThenCallback(float seconds, std::function<void()> callback) {
  co_await Seconds(seconds);
  callback();
}

}  // namespace KelmHelper

namespace KelmEvents {

inline Event<> silentScoreUpload;
/// Sets off every enabled action of that name.
inline Event<const std::string&> KelmActionCall;

}  // namespace KelmEvents

/// Carries a value from one range to another, beyond their ends too.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

}  // namespace vornly::app
