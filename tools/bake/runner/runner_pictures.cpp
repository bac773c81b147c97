#include <numbers>

#include "bake/pictures/painter.h"
#include "bake/runner/runner_jobs.h"

namespace vornly::bake {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Ripples on a forest stream. Every wave is a whole number of periods across the square, so the
/// picture tiles as it scrolls.
Painter Stream() {
  return Painter(128).Fill(Figure::Disc(2), [](Vec2 p) {
    const float wobble = 0.35f * std::sin(kPi * p.x) + 0.15f * std::sin(kPi * 3 * p.x + 1.3f);
    const float wave = 0.5f + 0.5f * std::sin(kPi * 4 * p.y + 2 * kPi * wobble);
    const float fine = 0.5f + 0.5f * std::sin(kPi * 10 * p.y - kPi * 2 * p.x);
    Color water = Lerp(Color::Hex(0x3F9BD1), Color::Hex(0x74CBEF), wave * 0.8f + fine * 0.2f);
    // Glints on the crests.
    const float glint = glm::smoothstep(0.9f, 0.98f, wave * (0.7f + 0.3f * fine));
    return Lerp(water, Color::Hex(0xF2FBFF), glint);
  });
}

}  // namespace

void AddRunnerPictureJobs(Jobs& jobs) {
  jobs.push_back(
      {.name = "Runner/Pictures",
       .inputs = {"tools/bake/runner/runner_pictures.cpp", "tools/bake/pictures/painter.cpp"},
       .run = [](Output& output) { output.AddPicture("Runner/Pictures/Stream", Stream().bitmap()); }});
}

}  // namespace vornly::bake
