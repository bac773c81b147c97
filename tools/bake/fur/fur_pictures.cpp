/*
 * Paints two textures pixel by pixel and registers one job for each. The strand picture is cut
 * into four quarters, and the strands of each are gathered in float buffers of coverage and
 * brightness before its pixels are written. One random generator runs through all four quarters,
 * so changing the draws of an early quarter also alters the later ones. The wind picture is noise
 * sampled along closed curves.
 */
#include "bake/fur/fur_pictures.h"

#include "engine/core/noise.h"
#include "engine/core/random.h"

namespace vornly::bake {
namespace {

struct StrandKind {
  int count;
  float root_width;  // as a part of the quarter's width
  float gather;      // how far strands lean together toward their tips
  float wave;
};

// Fine and many; fewer and thicker; gathered into a tuft; wavy.
constexpr StrandKind kKinds[] = {
    {9, 0.16f, 0.2f, 0}, {7, 0.2f, 0.3f, 0}, {8, 0.17f, 0.7f, 0}, {8, 0.16f, 0.25f, 0.04f}};

void PaintQuarter(Bitmap& picture, IVec2 corner, int size, const StrandKind& kind, Random& chance) {
  std::vector<float> cover(size * size, 0), shade(size * size, 1);
  for (int s = 0; s < kind.count; ++s) {
    // One strand to each equal slot, with jitter inside it, so that roots neither bunch up nor
    // leave wide gaps. With 9 strands the first root falls between 0.017 and 0.094.
    const float root = (s + chance.Range(0.15f, 0.85f)) / kind.count;
    const float tip_height = chance.Range(0.72f, 1.f), brightness = chance.Range(0.86f, 1.f);
    // A root at 0.1 with a gather of 0.7 tips toward 0.1 + 0.4 * 0.7 = 0.38, before the jitter.
    const float tip = root + (0.5f - root) * kind.gather + chance.Range(-0.05f, 0.05f);
    const float phase = chance.Range(0.f, 6.28f);
    for (int y = 0; y < size; ++y) {
      const float height = (y + 0.5f) / size;
      if (height > tip_height) break;
      const float along = height / tip_height;
      // Squaring `along` keeps the strand nearly upright at its root and puts most of the lean
      // near the tip.
      const float middle = root + (tip - root) * along * along + kind.wave * std::sin(along * 9 + phase);
      const float half = kind.root_width * 0.5f * (1 - along * 0.92f);
      for (int x = 0; x < size; ++x) {
        const float across = std::abs((x + 0.5f) / size - middle);
        // The distance is turned into pixels, so the edge fades over one pixel at whatever size is
        // painted.
        const float edge = std::clamp((half - across) * size + 0.5f, 0.f, 1.f);
        float& here = cover[y * size + x];
        // This must come before `here` is raised, or the test could never pass. The strand that
        // covers a pixel most gives its brightness, and the earlier one wins a tie.
        if (edge > here) shade[y * size + x] = brightness;
        here = std::max(here, edge);
      }
    }
  }
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float value = shade[y * size + x], alpha = cover[y * size + x];
      picture.at(corner.x + x, corner.y + y) = Bitmap::Pixel::From(Color{value, value, value, alpha});
    }
  }
}

}  // namespace

Bitmap PaintHairStrands(int size) {
  Bitmap picture = Bitmap::Filled(size, size, Color{1, 1, 1, 0});
  Random chance(7);
  const int half = size / 2;
  for (int quarter = 0; quarter < 4; ++quarter) {
    PaintQuarter(picture, {quarter % 2 * half, quarter / 2 * half}, half, kKinds[quarter], chance);
  }
  return picture;
}

Bitmap PaintWindTexture(int size) {
  Bitmap picture = Bitmap::Filled(size, size, kWhite);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Round a torus, so the gusts tile.
      const float u = 6.2831853f * x / size, v = 6.2831853f * y / size;
      const Vec3 around{std::cos(u) * 1.3f, std::sin(u) * 1.3f, std::cos(v) * 1.3f + std::sin(v) * 0.7f};
      const float gust = FractalNoise(around, 3, 11) * 0.5f + 0.5f;
      picture.at(x, y) = Bitmap::Pixel::From(Color{gust, gust, gust, 1});
    }
  }
  return picture;
}

void AddFurPictureJobs(Jobs& jobs) {
  const std::vector<std::string> inputs = {"tools/bake/fur/fur_pictures.cpp"};
  jobs.push_back({.name = "Fur/HairStrands", .inputs = inputs, .run = [](Output& output) {
                    output.AddPicture("Fur/HairStrands", PaintHairStrands(256));
                  }});
  jobs.push_back({.name = "Fur/WindTexProceduralFur", .inputs = inputs, .run = [](Output& output) {
                    output.AddPicture("Fur/WindTexProceduralFur", PaintWindTexture(128));
                  }});
}

}  // namespace vornly::bake
