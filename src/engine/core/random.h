#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace vornly {

/// A seeded stream of chance, the same on every machine. Copying it saves its state.
class Random {
 public:
  explicit Random(int64_t seed = 0) : state_(static_cast<uint64_t>(seed)) {}

  /// The stream that game rules share; main thread only. Effects keep their own, so they never disturb it.
  static Random& Shared();
  /// A new stream for something that must not disturb the shared one. It follows from `SeedAll`.
  static Random Fresh();
  /// Seeds the shared stream and every later fresh one.
  static void SeedAll(int64_t seed);

  uint32_t Bits();
  /// In [min, max); `min` when the range is empty.
  int Range(int min, int max);
  /// In [min, max].
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// In [0, 1].
  float Value();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

  /// One element of a list that is not empty.
  template <class List>
  auto& Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  uint64_t state_;
};

}  // namespace vornly
