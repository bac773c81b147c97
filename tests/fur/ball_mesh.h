/*
 * Builds a ball ring by ring from pole to pole, for tests that need a skinned body with a known
 * shape.
 */
#pragma once

#include "engine/resources/mesh_data.h"

namespace vornly::testing {

/// A sphere of 2,145 vertices, skinned to one bone, with uvs round it.
inline MeshData BallMesh(float radius) {
  MeshData ball;
  constexpr int kRings = 32, kSides = 64;
  for (int ring = 0; ring <= kRings; ++ring) {
    // Runs to kSides inclusive: the last vertex repeats the first one's place with u 1 instead of
    // 0, giving 33 x 65 vertices.
    for (int side = 0; side <= kSides; ++side) {
      const float pitch = glm::pi<float>() * ring / kRings, yaw = glm::two_pi<float>() * side / kSides;
      const Vec3 normal{std::sin(pitch) * std::cos(yaw), std::cos(pitch), std::sin(pitch) * std::sin(yaw)};
      ball.positions.push_back(normal * radius);
      ball.normals.push_back(normal);
      ball.uvs.push_back({static_cast<float>(side) / kSides, static_cast<float>(ring) / kRings});
    }
  }
  for (int ring = 0; ring < kRings; ++ring) {
    for (int side = 0; side < kSides; ++side) {
      // A ring holds 65 vertices, so b lies right below a on the next ring.
      const uint32_t a = ring * (kSides + 1) + side, b = a + kSides + 1;
      ball.indices.insert(ball.indices.end(), {a, a + 1, b, a + 1, b + 1, b});
    }
  }
  ball.influences.assign(ball.positions.size(), {});
  return ball;
}

}  // namespace vornly::testing
