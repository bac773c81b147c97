/*
 * Lets gmock compare vectors by distance and print them readably, as in (1, 2, 3).
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/math.h"

namespace glm {

// Lives in glm's namespace because gtest finds PrintTo by argument-dependent lookup.
template <length_t N, class T>
void PrintTo(const vec<N, T>& v, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
  *out << ")";
}

}  // namespace glm

namespace vornly::testing {

MATCHER_P2(IsWithin, distance, point, "") { return glm::distance(arg, point) <= distance; }

// The bound is inclusive.
inline auto IsNear(Vec3 point, float distance = 1e-3f) { return IsWithin(distance, point); }
inline auto IsNear(Vec2 point, float distance = 1e-3f) { return IsWithin(distance, point); }

}  // namespace vornly::testing
