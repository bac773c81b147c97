/*
 * Advances a 64-bit counter and scrambles it into 32 random bits, from which the other draws are
 * made. Fresh streams take their seeds from a separate generator, so making one leaves the shared
 * stream where it was.
 */
#include "engine/core/random.h"

namespace vornly {
namespace {

Random shared;
Random seeds{1};

}  // namespace

Random& Random::Shared() { return shared; }

Random Random::Fresh() { return Random(seeds.Bits()); }

void Random::SeedAll(int64_t seed) {
  shared = Random(seed);
  // The complement always differs from the seed, so the two generators start from different
  // states.
  seeds = Random(~seed);
}

// SplitMix64: any seed is a good one, and neighbouring seeds give unrelated streams.
uint32_t Random::Bits() {
  uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return static_cast<uint32_t>((z ^ z >> 31) >> 32);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  // Scales 32 bits onto the span without a division: half of the bit range over a span of 10 gives
  // 5. The product fits in 64 bits.
  return static_cast<int>(min + static_cast<int64_t>(Bits() * span >> 32));
}

float Random::Value() { return static_cast<float>(Bits() >> 8) / 0xFFFFFF; }

Vec3 Random::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  // Volume grows with the cube of the radius, so the cube root keeps points from crowding the
  // centre.
  return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
  // Slices of equal height on a sphere have equal area, so a uniform height spreads points evenly.
  const float height = Range(-1.f, 1.f);
  const float angle = Range(0.f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace vornly
