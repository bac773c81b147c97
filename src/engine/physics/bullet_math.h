#pragma once

#include "engine/core/math.h"

// Templates, so that only the files that call them see the library's own types.
namespace vornly {

template <class Vector>
Vec3 ToVec3(const Vector& v) {
  return {v.x(), v.y(), v.z()};
}

template <class Vector>
Vector FromVec3(Vec3 v) {
  return Vector(v.x, v.y, v.z);
}

}  // namespace vornly
