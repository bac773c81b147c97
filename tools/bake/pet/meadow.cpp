#include "bake/pet/meadow.h"

#include "bake/pet/walk_props.h"
#include "bake/props/prop.h"
#include "engine/core/noise.h"

namespace vornly::bake {
namespace {

// The game finds the pond by these.
constexpr Vec2 kPond{10, 14};
constexpr float kPondRadius = 4.5f;
constexpr float kPondDepth = 1.6f;

float Height(Vec2 p) {
  const float out = Length(p);
  const float rolling = 0.35f + 1.1f * Noise(p / 13.f + 0.3f, 2);
  const float hills = 3.4f + 3.2f * Noise(p / 15.f + 0.7f, 5);
  const float land = rolling * SmoothStep(7, 18, out) + hills * SmoothStep(22, 42, out);
  const float basin = SmoothStep(kPondRadius + 1.2f, kPondRadius * 0.35f, Distance(p, kPond));
  return Lerp(land, -kPondDepth, basin);
}

/// How far from the nearest path: one from the pet's patch to the pond, one round to the rails.
float FromPath(Vec2 p) {
  const auto from_segment = [p](Vec2 a, Vec2 b) {
    const float t = std::clamp(Dot(p - a, b - a) / Dot(b - a, b - a), 0.f, 1.f);
    return Distance(p, Lerp(a, b, t));
  };
  const float wobble = 0.5f * Noise(p / 3.f + 0.1f, 11);
  return std::min({from_segment({0, 2}, {3, 8}), from_segment({3, 8}, {6.5f, 12}),
                   from_segment({0, 2}, {-4, 9}), from_segment({-4, 9}, {-8.5f, 12})}) +
         wobble;
}

/// The colours of a ground: its grass in two shades, its patches, where the pet stands, and its paths.
struct Palette {
  uint32_t grass, lush, patch, trodden, dirt, dark_dirt;
};

constexpr Palette kMeadow{0x66B848, 0x98D255, 0xBBDC62, 0xB9DB6E, 0xD9B47A, 0xC79A60};
// Autumn under the pines: olive moss and drifts of fallen leaves.
constexpr Palette kForest{0x7A9A3C, 0xA3A846, 0xE08A3A, 0xB8B060, 0xB98A5C, 0x9A6A44};

Color Tint(const Palette& palette, Vec2 p) {
  Color grass =
      Lerp(Color::Hex(palette.grass), Color::Hex(palette.lush), 0.5f + 0.9f * Noise(p / 6.f + 0.4f, 7));
  grass = Lerp(grass, Color::Hex(palette.patch), 0.6f * SmoothStep(0.15f, 0.6f, Noise(p / 2.6f + 0.2f, 8)));
  // A paler, trodden patch where the pet stands.
  grass =
      Lerp(grass, Color::Hex(palette.trodden), 0.7f * SmoothStep(2.8f, 0.6f, Length(p) + Noise(p * 0.9f, 9)));
  const Color dirt =
      Lerp(Color::Hex(palette.dirt), Color::Hex(palette.dark_dirt), 0.5f + Noise(p * 1.3f, 12));
  grass = Lerp(grass, dirt, SmoothStep(1.1f, 0.6f, FromPath(p)) * SmoothStep(1.5f, 3, Length(p)));
  // Wet sand round the pond, darker toward the water.
  const float shore = Distance(p, kPond) - kPondRadius;
  grass = Lerp(grass, Lerp(Color::Hex(0xE6CF98), Color::Hex(0xB49A6C), SmoothStep(0.6f, -0.8f, shore)),
               SmoothStep(1.3f, 0.2f, shore));
  return grass.Scaled(1 + 0.05f * Noise(p * 1.1f + 0.5f, 10));
}

}  // namespace

Prop Ground(const Palette& palette) {
  const auto tint = [&palette](Vec3 position, Vec3) { return Tint(palette, {position.x, position.z}); };
  return Prop(Terrain({90, 90}, {64, 64}, Height, tint, 0.7f)).Shade(0);
}

void AddMeadowJobs(Jobs& jobs) {
  AddPropJobs(
      jobs, "tools/bake/pet/meadow.cpp",
      {{"Meadow/Ground", [] { return Ground(kMeadow); }}, {"Forest/Ground", [] { return Ground(kForest); }}});
  AddWalkPropJobs(jobs);
  AddWalkSoundJobs(jobs);
  AddSkySoundJobs(jobs);
}

}  // namespace vornly::bake
