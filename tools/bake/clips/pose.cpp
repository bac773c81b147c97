/*
 * Does the arithmetic of poses: small builders make a pose of one bone, and the operators combine
 * or scale poses bone by bone. A bone that a pose doesn't name counts as being at rest.
 */
#include "bake/clips/pose.h"

#include "bake/sculpt/skeleton.h"

namespace vornly::bake {

Pose operator+(Pose a, const Pose& b) {
  for (const auto& [bone, more] : b.bones) {
    Pose::Offset& sum = a.bones[bone];
    // Growth is a logarithm, so this sum multiplies scales: 2 and 0.5 cancel out.
    sum = {sum.move + more.move, sum.turn + more.turn, sum.growth + more.growth};
  }
  return a;
}

Pose operator*(Pose pose, float amount) {
  for (auto& [bone, offset] : pose.bones)
    offset = {offset.move * amount, offset.turn * amount, offset.growth * amount};
  return pose;
}

Pose Turn(const std::string& bone, Vec3 angles) { return {{{bone, {.turn = angles}}}}; }

Pose Move(const std::string& bone, Vec3 offset) { return {{{bone, {.move = offset}}}}; }

// Factors must be above 0, or the logarithm isn't finite.
Pose Scale(const std::string& bone, Vec3 factors) { return {{{bone, {.growth = glm::log(factors)}}}}; }

Pose Stretch(const std::string& bone, float factor) {
  // For 0.82 this is about 1.10, which keeps height times girth squared at 1.
  const float girth = 1 / std::sqrt(factor);
  return Scale(bone, {girth, factor, girth});
}

Pose Mirrored(const Pose& pose) {
  Pose image;
  for (const auto& [bone, offset] : pose.bones) {
    // A reflection across x reverses turns about y and z, but not those about x.
    image.bones[OppositeBone(bone)] = {offset.move * Vec3{-1, 1, 1}, offset.turn * Vec3{1, -1, -1},
                                       offset.growth};
  }
  return image;
}

}  // namespace vornly::bake
