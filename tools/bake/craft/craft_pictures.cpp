/*
 * Paints the crafting game's three flat pictures from simple figures: a map, a patch of furrows
 * and a cross. Figures are built around the origin, then scaled, grown and moved into place. Fills
 * go on in order and later ones cover earlier ones, so the order of the lines in the map is its
 * depth. A single job bakes all three.
 */
#include "bake/craft/craft_jobs.h"
#include "bake/pictures/painter.h"
#include "engine/core/noise.h"

namespace vornly::bake {
namespace {

// The sizes are parameters because the shape is used twice: small and red on the map, and ten
// times as far across in white as a picture of its own.
Figure Cross(float reach, float width) {
  return Figure::Line(Vec2{-reach}, Vec2{reach}, width)
      .Join(Figure::Line({-reach, reach}, {reach, -reach}, width));
}

Painter Furrows() {
  // A disc of radius 2 covers the whole square from -1 to 1, whose corners are 1.41 away.
  return Painter(128).Fill(Figure::Disc(2), [](Vec2 p) {
    // The sine makes about five ridges over that square, as 32 / 6.28 is 5.1. Noise roughens their
    // edges.
    const float ridge = 0.5f + 0.4f * std::sin(p.y * 16) + 0.3f * Noise(p * 9.f);
    return Lerp(Color::Hex(0x5E3E28), Color::Hex(0x8F6540), ridge);
  });
}

/// The three places, with the trails between them.
Painter Map() {
  Painter map(512);
  const auto fill = [&](const Figure& figure, uint32_t rgb) { map.Fill(figure, Color::Hex(rgb)); };
  // The trunk hangs below `at` and is painted first, so that the crown covers its top.
  const auto pine = [&](Vec2 at) {
    fill(Figure::Line(at, at - Vec2{0, 0.09f}, 0.014f), 0x8A5A36);
    fill(Figure::Polygon({{-1, -0.7f}, {1, -0.7f}, {0, 1.7f}}).Scale(0.06f).Grow(0.01f).Move(at), 0x2F9158);
  };
  const Vec2 meadow{-0.35f, -0.4f}, wilds{0.45f, 0.15f}, cave{-0.45f, 0.5f};
  fill(Figure::Polygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}).Scale(0.9f).Grow(0.08f), 0xEBD3A0);
  // Joined into one figure, so that the water can be the same outline grown by 0.06. It is painted
  // first and shows as an even rim.
  const Figure land = Figure::Disc(0.42f)
                          .Move(meadow)
                          .Join(Figure::Disc(0.4f).Move(wilds), 0.4f)
                          .Join(Figure::Disc(0.3f).Move(cave), 0.4f);
  fill(land.Grow(0.06f), 0x9AD1EE);
  fill(land, 0xA9D870);
  for (Vec2 goal : {wilds, cave}) {
    // Six dots, from 2/9 to 7/9 of the way, leave both ends clear for what is drawn there. The
    // first one toward the wilds is at about (-0.18 + 0.01, -0.28).
    for (int step = 2; step < 8; ++step)
      fill(Figure::Disc(0.018f).Move(glm::mix(meadow, goal, step / 9.f)), 0x8A5A36);
  }
  for (Vec2 offset : CircleOutline(6)) pine(wilds + offset * 0.24f);
  fill(Cross(0.06f, 0.022f).Move(wilds), 0xE5483F);
  fill(Figure::Polygon({{-0.22f, -0.1f}, {0.22f, -0.1f}, {0.08f, 0.18f}, {0, 0.1f}, {-0.08f, 0.22f}})
           .Grow(0.02f)
           .Move(cave),
       0x8F8F98);
  // The dark opening has to follow the grey rock, just as the tent's doorway below follows the
  // tent.
  fill(Figure::Line({0, -0.06f}, {0, -0.02f}, 0.06f).Move(cave), 0x3A2E2C);
  fill(Figure::Line({-0.06f, 0}, {0.06f, 0.02f}, 0.08f).Move(meadow + Vec2{0.12f, -0.22f}), 0x58B7E8);
  fill(Figure::Polygon({{-0.14f, -0.07f}, {0.14f, -0.07f}, {0, 0.14f}}).Grow(0.01f).Move(meadow), 0xFF8A2D);
  fill(Figure::Polygon({{-0.05f, -0.08f}, {0.05f, -0.08f}, {0, 0.05f}}).Move(meadow), 0x5A3020);
  fill(Figure::Polygon(StarOutline(4, 0.3f)).Scale(0.17f).Move({0.68f, -0.68f}), 0x8A5A36);
  return map;
}

}  // namespace

void AddCraftPictureJobs(Jobs& jobs) {
  jobs.push_back({.name = "Craft/Pictures",
                  .inputs = {"tools/bake/craft/craft_pictures.cpp", "tools/bake/pictures/painter.cpp"},
                  .run = [](Output& output) {
                    output.AddPicture("Craft/Pictures/Map", Map().bitmap());
                    output.AddPicture("Craft/Pictures/Furrows", Furrows().bitmap());
                    output.AddPicture("Craft/Pictures/Cross",
                                      Painter(64).Fill(Cross(0.6f, 0.2f), kWhite).bitmap());
                  }});
}

}  // namespace vornly::bake
