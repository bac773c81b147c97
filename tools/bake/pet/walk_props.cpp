#include "bake/pet/walk_props.h"

#include "bake/props/prop.h"
#include "bake/props/solids.h"

namespace vornly::bake {
namespace {

/// A flat disc, 1 across, in rings fine enough for waves to roll over and for its rim to fade where the bank
/// rises through it; the game gives it the water's look.
Prop Water() {
  constexpr int kRings = 12, kSides = 48;
  MeshData disc;
  disc.positions.push_back(kZero);
  for (int ring = 1; ring <= kRings; ++ring) {
    const float radius = 0.5f * ring / kRings;
    for (int side = 0; side < kSides; ++side) {
      const float turn = 2 * kPi * side / kSides;
      disc.positions.push_back(Vec3{std::sin(turn), 0, std::cos(turn)} * radius);
    }
  }
  const auto at = [](int ring, int side) {
    return ring == 0 ? 0u : 1u + (ring - 1) * kSides + side % kSides;
  };
  for (int ring = 0; ring < kRings; ++ring) {
    for (int side = 0; side < kSides; ++side) {
      // Clockwise seen from above.
      disc.indices.insert(disc.indices.end(), {at(ring, side), at(ring + 1, side), at(ring + 1, side + 1)});
      if (ring > 0)
        disc.indices.insert(disc.indices.end(), {at(ring, side), at(ring + 1, side + 1), at(ring, side + 1)});
    }
  }
  return Prop(Form(std::move(disc)).Paint(0x4FA6D8)).Floating().Shade(0);
}

/// Light that the waves above gather into a net of bright lines on the ground below, looping over its frames.
/// Each tiles, since the sun repeats it.
Bitmap Caustic(int frame, int frames) {
  constexpr int kSize = 64, kCells = 4;
  const float turn = 2 * kPi * frame / frames;
  // Each cell's point circles about its own middle; a tile's edges meet, as the cells wrap.
  std::array<Vec2, kCells * kCells> points;
  for (int i = 0; i < kCells * kCells; ++i) {
    const Vec2 middle{(i % kCells + 0.5f) / kCells, (i / kCells + 0.5f) / kCells};
    const float phase = i * 2.39996f;
    points[i] =
        middle + Vec2(std::cos(turn + phase), std::sin(turn * (i % 2 ? 1 : -1) + phase)) * (0.22f / kCells);
  }
  Bitmap picture = Bitmap::Filled(kSize, kSize, kWhite);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Vec2 p{(x + 0.5f) / kSize, (y + 0.5f) / kSize};
      float nearest = 9, second = 9;
      for (const Vec2 point : points) {
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const float d = Distance(p, point + Vec2(dx, dy));
            if (d < nearest) {
              second = nearest;
              nearest = d;
            } else if (d < second) {
              second = d;
            }
          }
        }
      }
      // Bright where two cells meet, dimmer in their middles.
      const float line = 1 - SmoothStep(0, 0.045f, second - nearest);
      const float grey = 0.62f + 0.38f * line;
      picture.pixels[y * kSize + x] = Bitmap::Pixel::From(Color{grey, grey, grey, 1});
    }
  }
  return picture;
}

constexpr int kCausticFrames = 16;

void PaintCaustics(Output& output) {
  for (int frame = 0; frame < kCausticFrames; ++frame) {
    output.AddPicture(fmt::format("Meadow/Caustic{}", frame), Caustic(frame, kCausticFrames));
  }
}

/// Faces +z along its track, and is 1.6 long; riders sit on its floor, 0.55 up.
Prop Trolley() {
  const Form tub = Box({1.1f, 0.7f, 1.6f}, 0.08f).Paint(0xD9573F, 0xF07A4E).Move({0, 0.45f, 0});
  const Form rim = Box({1.22f, 0.1f, 1.72f}, 0.04f).Paint(0xFFC93C).Move({0, 1.12f, 0});
  const Form band = Box({1.14f, 0.08f, 1.64f}, 0.03f).Paint(0x8A5A36).Move({0, 0.62f, 0});
  const Form wheel = Cylinder(0.2f, 0.1f, 12, 0.02f).Turn({0, 0, 90}).Paint(0x4A4440).Move({0.5f, 0.2f, 0});
  const Form hub = Cylinder(0.07f, 0.12f, 8).Turn({0, 0, 90}).Paint(0xFFC93C).Move({0.52f, 0.2f, 0});
  const Form wheels = (wheel + hub).Move({0, 0, 0.5f}) + (wheel + hub).Move({0, 0, -0.5f});
  return Prop(tub + rim + band + wheels.Pair()).Shade(0.6f);
}

/// 2 long along z: two rails on three sleepers.
Prop Rail() {
  const Form rail = Box({0.08f, 0.08f, 2.02f}).Paint(0x9AA0A6).Move({0.5f, 0.13f, 0});
  Form sleepers;
  for (float z : {-0.66f, 0.f, 0.66f})
    sleepers += Box({1.4f, 0.1f, 0.26f}, 0.02f).Paint(0x8A5A36, 0xA87445).Move({0, 0.04f, z});
  return Prop(rail.Pair() + sleepers).Shade(0.5f);
}

}  // namespace

void AddWalkPropJobs(Jobs& jobs) {
  AddPropJobs(jobs, "tools/bake/pet/walk_props.cpp",
              {{"Meadow/Water", Water}, {"Meadow/Trolley", Trolley}, {"Meadow/Rail", Rail}});
  jobs.push_back(
      {.name = "Meadow/Caustics", .inputs = {"tools/bake/pet/walk_props.cpp"}, .run = PaintCaustics});
}

}  // namespace vornly::bake
