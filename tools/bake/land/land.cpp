/*
 * Builds the landmarks out of simple painted forms, and paints the ground's detail texture from
 * noise. Each builder joins forms with `+`, sets them in place and returns a `Prop`, which
 * `AddLandJobs` lists under its asset name. The seeds are constants, so that the shapes do not
 * vary from bake to bake. The texture is a picture and not a prop, so its job is added by hand.
 */
#include "bake/land/land.h"

#include "bake/props/prop.h"
#include "engine/core/noise.h"
#include "engine/core/random.h"

namespace vornly::bake {
namespace {

constexpr char kSource[] = "tools/bake/land/land.cpp";

Form Stone(Vec3 size, int seed) { return Rock(size, seed, 2).Paint(0x8A8A96, 0xC6C2BC).Mottle(0.06f, 0.6f); }

Form CaveStone(Vec3 size, int seed) {
  return Rock(size, seed, 2).Paint(0x5C5C80, 0x9A98B8).Mottle(0.08f, 0.6f);
}

/// Where a doorway's name is written, tipped back toward the camera.
Form SignBoard() {
  const Form board = Box({2.6f, 0.8f, 0.12f}, 0.04f).Paint(0xA87445).Move({0, -0.4f, 0.06f}) +
                     Box({2.4f, 0.62f, 0.06f}).Paint(0xFFF0D0).Move({0, -0.31f, 0});
  // Tipped before it is lifted, so that it turns about its own origin and not about the ground's.
  return board.Turn({25, 0, 0}).Move({0, 3.05f, -0.56f});
}

Prop Gate() {
  Form gate = Cylinder(0.2f, 3.5f, 7, 0.05f).Paint(0x8A5A36, 0xB98450).Move({1.7f, 0, 0}).Pair();
  gate += Tube({{-2.3f, 3.15f, -0.1f, 0.15f}, {0, 3.4f, -0.2f, 0.18f}, {2.3f, 3.15f, -0.1f, 0.15f}})
              .Paint(0xA87445);
  gate += (Stone({0.9f, 0.6f, 0.8f}, 2).Move({1.9f, 0, -0.1f}) +
           Blob(0.42f, 3, 1).Paint(0x4FA040, 0x92D45A).Move({1.8f, 3.5f, 0}))
              .Pair();
  int index = 0;
  for (const uint32_t color : {0xE5534B, 0xFFD93B, 0x58B7E8, 0xFF8A3D, 0x5BBF6A, 0xFF8FBF}) {
    // The six flags hang from x = -1.25 to 1.25 in steps of 0.5. The squared term below makes the
    // row sag: about 2.64 high at the ends and 2.46 beside the middle.
    const float x = -1.25f + 0.5f * index++;
    gate += Sheet({{-0.2f, 0}, {0, -0.42f}, {0.2f, 0}})
                .TwoSided()
                .Paint(color)
                .Turn({20, 0, 0})
                .Move({x, 2.45f + 0.12f * x * x, -0.3f});
  }
  return gate + SignBoard();
}

/// An arch of boulders, with `beyond` as what shows through it.
Prop RockDoor(Form (*stone)(Vec3, int), uint32_t beyond) {
  // Sizes and seeds are the same whichever `stone` is given, so the mouth and the exit of the cave
  // share their rocks and differ in paint.
  const Form arch = (stone({2.4f, 3.6f, 2.4f}, 5).Move({2.4f, 0, 0.7f}) +
                     stone({2.6f, 2.2f, 2.4f}, 7).Move({4.1f, 0, 1.1f}))
                        .Pair() +
                    stone({5.6f, 2.2f, 2.8f}, 9).Move({0, 2.6f, 1.1f}) +
                    stone({7, 5.2f, 3.4f}, 11).Move({0, 0, 3.2f});
  // The opening is no hole in the rock but a thin box and a thin cylinder at one depth, added as a
  // glowing part of their own.
  const Form hole = Box({3.2f, 3, 0.1f}).Move({0, 0, 0.9f}) + Cylinder(1.4f, 0.02f).Move({0, 0, 0.9f});
  return Prop(arch + SignBoard()).Add(hole.Paint(beyond), kGlowing);
}

/// 12 by 10, with a level top 3 high.
Prop Ledge() {
  Form ledge = Box({11.8f, 2.8f, 9.8f}).Paint(0x8A8490, 0xB4ACA4);
  // The turf reaches 6.2 by 5.2 from the middle, so only its outermost rim passes these limits and
  // drops from 3 to 2.6, which turns the edge down over the box.
  const auto height = [](Vec2 at) { return std::abs(at.x) > 6 || std::abs(at.y) > 5 ? 2.6f : 3; };
  const auto turf = [](Vec3 at, Vec3) {
    return Lerp(Color::Hex(0x74B84A), Color::Hex(0x9CD462), 0.5f + Noise(at / 2.5f));
  };
  ledge += Terrain({12.4f, 10.4f}, {16, 14}, height, turf);
  // All the crags draw from this one generator, so adding or moving a call to `add_crag` reshapes
  // those after it.
  Random random(4);
  // Crags at x = 5.8 either way pass the 5.6 test and are turned to run along the sides. The back
  // row reaches only 5.3 and is left unturned.
  const auto add_crag = [&](float x, float z) {
    ledge += Stone({random.Range(1.9f, 2.5f), random.Range(2.4f, 3.3f), 1.2f}, random.Range(0, 99))
                 .Turn({0, std::abs(x) > 5.6f ? 90 : 0, 0})
                 .Move({x, 0, z});
  };
  for (const float x : {-5.2f, -3.4f, -1.6f, 0.f, 4.f, 5.3f})
    add_crag(x, -4.8f);  // with a gap for the ladder
  for (float z = -4; z < 5; z += 2) {
    for (const float x : {-5.8f, 5.8f}) add_crag(x, z);
  }
  return Prop(ledge).Shade(0.3f);
}

Prop Stalagmite() {
  const Form spike =
      Lathe({{0.5f, 0}, {0.3f, 0.6f}, {0.2f, 1.3f}, {0, 2.1f}}, 6).Above(0).Paint(0x6A6C94, 0xC4D4F0);
  // The smaller spike is scaled before it is moved, so its offset stays 0.55 and is not shrunk as
  // well.
  return spike + spike.Scale(0.55f).Move({0.55f, 0, 0.2f});
}

Prop Lily() {
  const Form pad = Cylinder(0.36f, 0.02f, 8).Above(0.01f).Paint(0x5CB450);
  const Form bloom = Sheet({{0, 0}, {0.07f, 0.1f}, {0, 0.2f}, {-0.07f, 0.1f}})
                         .Paint(0xFFF0A0, 0xFFA8D0)
                         .Turn({-50, 0, 0})
                         .Around(5)
                         .TwoSided();
  return Prop(pad + pad.Scale(0.6f).Move({0.55f, 0, 0.2f}) + bloom.Move({0.05f, 0.03f, 0})).Shade(0);
}

/// Repeats. Red is fine grain; green and blue are slow swells that push the map's edges about.
Bitmap GroundDetail() {
  constexpr int kSize = 256;
  Bitmap detail = Bitmap::Filled(kSize, kSize, kWhite);
  for (int i = 0; i < kSize * kSize; ++i) {
    // Pixel 300, for example, is column 44 of row 1.
    const Vec2 at = Vec2(i % kSize, i / kSize) / float{kSize};
    const auto repeating = [&](float bumps, int seed) {
      const auto row = [&](float y) {
        // Blends the noise with a copy shifted by one whole picture. At x = 0 only the first
        // sample counts, and toward x = 1 only the second, which by then is taken at 0 as well, so
        // the left and right edges meet. The outer `Lerp` does the same for the rows.
        return Lerp(Noise(Vec2{at.x, y} * bumps, seed), Noise(Vec2{at.x - 1, y} * bumps, seed), at.x);
      };
      // Averaging samples flattens the noise, most of all in the middle. The divisor is 1 at the
      // corners and falls to the root of 1 - 0.25 - 0.25, about 0.71, at the centre, which brings
      // the contrast back.
      return Lerp(row(at.y), row(at.y - 1), at.y) / std::sqrt(Dot(at, at - 1.f) + 1);
    };
    // `SmoothStep` makes patches of the coarsest layer: noise below 0 adds nothing, and above 0.25
    // it adds the full 0.3.
    const float grain =
        0.3f * SmoothStep(0, 0.25f, repeating(11, 1)) + 0.2f * repeating(29, 2) + 0.15f * repeating(71, 3);
    detail.pixels[i] =
        Bitmap::Pixel::From({0.38f + grain, 0.5f + 0.4f * repeating(6, 4) + 0.1f * repeating(23, 6),
                             0.5f + 0.4f * repeating(6, 5) + 0.1f * repeating(23, 7)});
  }
  return detail;
}

}  // namespace

void AddLandJobs(Jobs& jobs) {
  AddPropJobs(jobs, kSource,
              {{"Craft/Land/Gate", Gate},
               {"Craft/Land/CaveMouth", [] { return RockDoor(Stone, 0x14142A); }},
               {"Craft/Land/CaveExit", [] { return RockDoor(CaveStone, 0xFFF2C4); }},
               {"Craft/Land/Ledge", Ledge},
               {"Craft/Land/Crag",
                [] {
                  return Prop(CaveStone({3.4f, 4, 3.2f}, 8));
                }},
               {"Craft/Land/Stalagmite", Stalagmite},
               {"Craft/Land/Lily", Lily}});
  jobs.push_back({.name = "Craft/Land/Detail", .inputs = {kSource}, .run = [](Output& output) {
                    output.AddPicture("Craft/Land/Detail", GroundDetail());
                  }});
}

}  // namespace vornly::bake
