#pragma once

#include <functional>
#include <vector>

#include "engine/core/random.h"

namespace vornly::QuarrowEngine {

/// None for an empty list, and for a draw of exactly the total.
template <class T, class Weight>
const T* PickByWeight(const std::vector<T>& list, Weight weight, Random& random) {
  float total = 0;
  for (const T& entry : list) total += std::invoke(weight, entry);
  float left = random.Range(0.f, total);
  for (const T& entry : list) {
    if (left < std::invoke(weight, entry)) return &entry;
    left -= std::invoke(weight, entry);
  }
  return nullptr;
}

/// These draw from the shared stream. A level direction:
inline Vec3 RandomHeading() {
  const float angle = Radians(Random::Shared().Range(0.f, 360.f));
  return {std::cos(angle), 0, std::sin(angle)};
}

inline Vec3 RandomPointAround(Vec3 center, float nearest, float farthest) {
  const float distance = Random::Shared().Range(nearest, farthest);
  return center + RandomHeading() * distance;
}

inline float Jitter(float most) { return Random::Shared().Range(-most, most); }

/// Comes due about once in an interval. Each restart is a little off, so that many do not fall on one frame.
class SlowTimer {
 public:
  explicit SlowTimer(float jitter, float start = 0) : jitter_(jitter), time_(start) {}

  bool Tick(float seconds, float interval) {
    if ((time_ += seconds) <= interval) return false;
    time_ = jitter_ > 0 ? Jitter(jitter_) : 0;
    return true;
  }

 private:
  float jitter_, time_;
};

}  // namespace vornly::QuarrowEngine
