#include "bake/pet/meadow.h"

#include "bake/props/prop.h"
#include "engine/core/noise.h"

namespace vornly::bake {
namespace {

float Height(Vec2 p) {
  const float out = Length(p);
  const float rolling = 0.35f + 1.1f * Noise(p / 13.f + 0.3f, 2);
  const float hills = 3.4f + 3.2f * Noise(p / 15.f + 0.7f, 5);
  return rolling * SmoothStep(7, 18, out) + hills * SmoothStep(22, 42, out);
}

Color Tint(Vec3 position, Vec3) {
  const Vec2 p{position.x, position.z};
  Color grass = Lerp(Color::Hex(0x66B848), Color::Hex(0x98D255), 0.5f + 0.9f * Noise(p / 6.f + 0.4f, 7));
  grass = Lerp(grass, Color::Hex(0xBBDC62), 0.6f * SmoothStep(0.15f, 0.6f, Noise(p / 2.6f + 0.2f, 8)));
  // A paler, trodden patch where the pet stands.
  grass = Lerp(grass, Color::Hex(0xB9DB6E), 0.7f * SmoothStep(2.8f, 0.6f, Length(p) + Noise(p * 0.9f, 9)));
  return grass.Scaled(1 + 0.05f * Noise(p * 1.1f + 0.5f, 10));
}

}  // namespace

void AddMeadowJobs(Jobs& jobs) {
  const auto ground = [] { return Prop(Terrain({90, 90}, {48, 48}, Height, Tint, 0.7f)).Shade(0); };
  AddPropJobs(jobs, "tools/bake/pet/meadow.cpp", {{"Meadow/Ground", ground}});
}

}  // namespace vornly::bake
