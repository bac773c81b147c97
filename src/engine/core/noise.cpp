/*
 * Blends hashed values at the eight corners of the unit cell around a point, so equal points and
 * seeds give equal noise. Fractal noise sums this at doubling frequencies, each octave with its
 * own seed.
 */
#include "engine/core/noise.h"

#include <cstdint>

namespace vornly {
namespace {

float Lattice(glm::uvec3 cell, uint32_t seed) {
  uint32_t h = cell.x * 0x8DA6B343 + cell.y * 0xD8163841 + cell.z * 0xCB1AB31F + seed * 0x9E3779B9;
  h = (h ^ h >> 15) * 0x2C1B3C6D;
  h = (h ^ h >> 12) * 0x297A2D39;
  return static_cast<float>((h ^ h >> 15) >> 8) / 0x7FFFFF - 1;
}

}  // namespace

float Noise(Vec3 point, int seed) {
  const Vec3 floor = glm::floor(point);
  // Negative cells wrap to large unsigned numbers, and adding 1 to the wrapped -1 gives 0, so
  // neighbouring cells still share corners across the origin.
  const glm::uvec3 cell{IVec3{floor}};
  const Vec3 t = glm::smoothstep(0.f, 1.f, point - floor);
  const auto row = [&](uint32_t y, uint32_t z) {
    return Lerp(Lattice(cell + glm::uvec3{0, y, z}, seed), Lattice(cell + glm::uvec3{1, y, z}, seed), t.x);
  };
  return Lerp(Lerp(row(0, 0), row(1, 0), t.y), Lerp(row(0, 1), row(1, 1), t.y), t.z);
}

float FractalNoise(Vec3 point, int octaves, int seed) {
  float sum = 0, total = 0, strength = 1;
  for (int i = 0; i < octaves; ++i, strength *= 0.5f, point *= 2.f) {
    sum += strength * Noise(point, seed + i);
    total += strength;
  }
  // Dividing by the summed strengths, 1.75 for three octaves, keeps the range. No octaves gives 0.
  return total > 0 ? sum / total : 0;
}

}  // namespace vornly
