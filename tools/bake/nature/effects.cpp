/*
 * Paints the particle pictures from flat figures and models the star prop. One job makes all the
 * pictures, so a change to any of its sources paints the whole set again, while the star goes
 * through the prop jobs. The figures are combined first and then filled with white, grey or a
 * blend of the two.
 */
#include "bake/nature/nature.h"
#include "bake/pictures/painter.h"
#include "bake/props/prop.h"
#include "engine/core/noise.h"

namespace vornly::bake {
namespace {

constexpr const char* kSource = "tools/bake/nature/effects.cpp";
constexpr int kSize = 64;
constexpr Color kGrey{0.8f, 0.8f, 0.8f};

// At y = -0.5 the blend is 0.4 of the way to white, which gives 0.88; from 0.5 upward it has
// reached white.
Color LitFromAbove(Vec2 p) { return Lerp(kGrey, kWhite, 0.7f + 0.6f * p.y); }

Painter Solid(const Figure& figure) { return Painter(kSize).Fill(figure, LitFromAbove); }

Painter Smoke() {
  Figure puff = Figure::Disc(0.56f);
  for (Vec2 outward : CircleOutline(7)) {
    // The noise is sampled by direction, so the seven lobes differ in size but come out the same
    // in each bake.
    puff = puff.Join(Figure::Disc(0.3f + 0.14f * Noise(outward * 2.3f + 0.4f)).Move(outward * 0.42f), 0.05f);
  }
  return Painter(kSize).Fill(
      puff, [](Vec2 p) { return LitFromAbove(p + 0.4f * Noise(p * 2.5f)); }, 0.17f);
}

void PaintParticles(Output& output) {
  const auto add = [&](const std::string& name, const Painter& painter) {
    output.AddPicture("Effects/" + name, painter.bitmap());
  };
  add("Soft", Painter(kSize).Fill(Figure::Disc(0.48f), kWhite, 0.48f));
  // Scaled down before it is grown, so that the growth of 0.12 is not shrunk along with the
  // outline.
  add("Star", Solid(Figure::Polygon(StarOutline(5, 0.48f)).Scale(0.8f).Grow(0.12f).Move({0, -0.05f})));
  add("Spark", Painter(kSize)
                   .Fill(Figure::Disc(0.3f), kWhite.WithAlpha(0.6f), 0.35f)
                   .Fill(Figure::Polygon(StarOutline(4, 0.2f)).Scale(0.95f), kWhite, 0.04f));
  add("Smoke", Smoke());
  add("Drop", Solid(Figure::Disc(0.52f)
                        .Move({0, -0.35f})
                        .Join(Figure::Polygon({{0, 0.9f}, {-0.47f, -0.13f}, {0.47f, -0.13f}})))
                  .Fill(Figure::Disc(0.12f).Move({-0.2f, -0.3f}), kWhite));
  // Painted at 128 pixels rather than 64, which gives the narrow band twice as many pixels across.
  add("Ring", Painter(kSize * 2).Fill(Figure::Disc(0.82f).Edge(0.13f), kWhite, 0.05f));
  add("Heart", Solid(Figure::Polygon(HeartOutline(48)).Scale(0.88f).Grow(0.07f)));
  // Fills are laid down in order, so the darker vein has to come after the leaf.
  add("Leaf", Solid(Figure::Polygon(LeafOutline(24, 0.55f)).Scale(0.82f).Move({0, 0.1f}))
                  .Fill(Figure::Line({0, -0.9f}, {0, 0.5f}, 0.035f), kGrey.Scaled(0.85f)));
}

/// One unit across, around the origin, facing z.
Prop Star() {
  const Outline outline = StarOutline(5, 0.55f);
  // `Scale` halves the lengths given to `Extrusion` too: 0.56 ends up as 0.28.
  const Form star = Extrusion(outline, 0.56f, 0.26f).Crease(25).Scale(0.5f).Paint(0xE89410, 0xF2C52E);
  return Prop(star, {.name = "Star", .gloss = 0.5f, .emission = Color::Hex(0x4A3004)}).Shade(0);
}

}  // namespace

void AddEffectJobs(Jobs& jobs) {
  // The painter and the outlines are declared as well, since their code shapes these pictures as
  // much as this one does.
  jobs.push_back({.name = "Effects",
                  .inputs = {kSource, "tools/bake/pictures/painter.cpp", "tools/bake/props/outlines.cpp"},
                  .run = PaintParticles});
  AddPropJobs(jobs, kSource, {{"Props/Star", Star}});
}

}  // namespace vornly::bake
