#pragma once

#include <map>
#include <string>

#include "engine/core/math.h"

namespace vornly::bake {

/// How far bones are from rest. Poses add, and scale by a number; the empty pose is rest.
struct Pose {
  struct Offset {
    Vec3 move{};
    Vec3 turn{};    // Euler angles, so that a spin can pass a half turn
    Vec3 growth{};  // the logarithm of the scale, so that scales add and never reach 0
  };

  std::map<std::string, Offset> bones;

  friend Pose operator+(Pose a, const Pose& b);
  friend Pose operator*(Pose pose, float amount);
};

/// For a creature facing +z: +x nods forward, +y turns to its right, +z leans to its left.
Pose Turn(const std::string& bone, Vec3 angles);
Pose Move(const std::string& bone, Vec3 offset);
Pose Scale(const std::string& bone, Vec3 factors);
inline Pose Scale(const std::string& bone, float factor) { return Scale(bone, Vec3{factor}); }
/// Taller by `factor` and thinner, keeping its volume; below 1 it is a squash.
Pose Stretch(const std::string& bone, float factor);

/// Left for right.
Pose Mirrored(const Pose& pose);
/// A pose of one side, on both.
inline Pose Both(const Pose& pose) { return pose + Mirrored(pose); }

}  // namespace vornly::bake
