/*
 * Builds the props of the wild: plants, rocks, nests, dens and a few wooden things. Each builder
 * joins simple shapes around the origin and returns them as a Prop, and Wild() lists the builders
 * by name. Crag serves the boulder and both ore rocks, Stocked adds the countable parts of the
 * hive and the nest, and Doorway darkens the mouths of the two dens.
 */
#include "bake/craft/models/parts.h"

namespace vornly::bake::craft {
namespace {

const Prop::Material kSwaying{.name = "Swaying", .sway = 0.03f};

Prop Palm() {
  const Vec3 top{0.45f, 3.1f, 0};
  // Lowers a point by half its squared distance from the y axis: 0.5 at a distance of 1, 1.125 at
  // 1.5. It needs the frond already tilted outward, so the warp follows that turn.
  const auto droop = [](Vec3 p) { return Vec3{p.x, p.y - 0.5f * (p.x * p.x + p.z * p.z), p.z}; };
  const Form half =
      Sheet({{0, 0}, {0.3f, 0.6f}, {0.3f, 1.2f}, {0, 1.8f}, {0, 1.2f}, {0, 0.6f}}).Turn({0, -20, 0});
  const Form frond =
      half.Pair().Paint(0x2F9158, kLeafLight).Turn({58, 0, 0}).Warp(droop).Puff(-kUp * 50.f, 0.7f).TwoSided();
  const Form trunk =
      Tube({{0, -0.1f, 0, 0.28f}, {0.05f, 1, 0, 0.19f}, {0.2f, 2.1f, 0, 0.16f}, {top, 0.14f}}, 6)
          .Paint(0xA87445, 0xD9B078);
  // The crown is arranged around the origin and then moved. Calling Around after Move would swing
  // the fronds about the trunk's foot.
  return Prop(trunk + (frond.Around(7) + Ball({0, -0.15f, 0.22f}, Vec3{0.19f}, 0x6A4226).Around(3)).Move(top),
              kSwaying)
      .Shade(0.2f);
}

Prop Cactus() {
  // Starts on the axis, hidden in the body, then runs outward and bends up. A negative `x` gives
  // the arm on the other side.
  const auto arm = [](float x, float y) {
    return Tube({{0, y, 0, 0.16f},
                 {x * 0.85f, y + 0.05f, 0, 0.17f},
                 {x, y + 0.3f, 0, 0.17f},
                 {x, y + 0.62f, 0, 0.15f},
                 {x, y + 0.72f, 0, 0.05f}});
  };
  const Form body =
      Lathe({{0.26f, 0}, {0.31f, 1.5f}, {0.22f, 1.8f}, {0, 1.9f}}, 8) + arm(0.6f, 0.8f) + arm(-0.58f, 0.5f);
  // The blossom joins after Paint, so it keeps its own colours.
  return body.Paint(0x3C9460, 0x7CD07A) + Blossom(0.24f, 0xFF8FBF).Move(kUp * 1.9f);
}

Form Crag() {
  return Stone({1.55f, 1.25f, 1.4f}, 6, 2) + Stone({0.6f, 0.45f, 0.55f}, 9, 1).Move({0.72f, 0, 0.42f});
}

Prop Vein(uint32_t metal) {
  Form nuggets;
  // Seven nuggets, 0.62 from a point 0.35 above the ground. Their pitch climbs from -12 to -72
  // degrees while each takes another golden-angle turn, which spreads them over the rock.
  for (int i = 0; i < 7; ++i) {
    nuggets += Sphere(0.2f, 1)
                   .Crease(0)
                   .Turn({i * 40.f, i * 70.f, 0})
                   .Move(kUp * 0.35f + Euler(-12.f - 10 * i, 137.5f * i, 0) * kForward * 0.62f);
  }
  return Prop(Crag().Paint(0x605C6A, 0x96919A) + nuggets.Paint(metal)).Shade(0.3f);
}

Prop CrystalRock() {
  // The crystals are added with a material of their own, so the emission does not reach the rock.
  return Prop(Stone({1.4f, 0.55f, 1.3f}, 2, 2).Paint(0x55506A, 0x8580A0))
      .Add(Crystal(0.27f, 1.5f) + Crystal(0.18f, 0.95f).Turn({32, 0, 0}).Move({0, 0.1f, 0.15f}).Around(4),
           {.name = "Crystal", .emission = Color::Hex(0x3A3270)});
}

Prop DigSpot() {
  return Lathe({{0.62f, 0}, {0.45f, 0.13f}, {0, 0.16f}}, 8).Roughen(0.04f, 0.3f).Paint(kEarth, 0xA87848) +
         Stone(Vec3{0.18f}, 1, 1).Move(kForward * 0.6f).Around(3);
}

Prop Reeds() {
  const Form head =
      Rod(kZero, kUp * 1.35f, 0.018f, 0x8CB848, 3) + Rod(kUp * 0.95f, kUp * 1.25f, 0.065f, 0x7A4A26);
  return Prop(Tuft(10, 0.3f, 1, 0x35855A, 0x8CCB66) + head.Turn({9, 0, 0}).Move(kForward * 0.13f).Around(3),
              kSwaying)
      .Shade(0);
}

Prop FlowerPatch() {
  Form patch = Rosette(6, 0.5f, 0.15f, 68);
  int i = 0;
  for (uint32_t petals : {0xFF8FBF, 0xFFFFFF, 0xFF8FBF, 0x9A8AFF}) {
    // The flowers are 0.62, 0.55, 0.48 and 0.41 high and lean 12, 21, 30 and 39 degrees. Stem and
    // blossom turn as one, which keeps the blossom on its stem.
    const float height = 0.62f - 0.07f * i;
    patch += (Rod(kZero, kUp * height, 0.02f, kLeafDark, 3) + Blossom(0.23f, petals).Move(kUp * height))
                 .Turn({12.f + 9 * i, 137.5f * i, 0});
    ++i;
  }
  return Prop(patch, kSwaying).Shade(0);
}

/// A part for each thing in stock, at even turns about the y axis.
Prop Stocked(Prop prop, const Form& one, int count) {
  // `one` has to stand off the y axis already, or the copies would coincide. A count of 3 gives
  // "Stock0" to "Stock2" at 0, 120 and 240 degrees.
  for (int i = 0; i < count; ++i)
    prop.AddPart("Stock" + std::to_string(i), kZero, one.Turn({0, 360.f * i / count, 0}));
  return prop.Shade(0.3f);
}

Prop Beehive() {
  Form hive =
      Log(0.36f, 0.6f).Turn({0, 0, 90}).Move(kUp * 0.3f) + Ball({0, 0.82f, 0.41f}, {0.1f, 0.1f, 0.05f}, kInk);
  // The rings start at the top of the upright log. Each is 0.21 tall but the next starts 0.19
  // higher, so they overlap by 0.02.
  float y = 0.6f;
  for (float radius : {0.45f, 0.43f, 0.35f, 0.21f}) {
    hive += Lathe({{radius - 0.07f, y}, {radius, y + 0.1f}, {radius - 0.09f, y + 0.21f}}, 8)
                .Paint(0xD99A2A, 0xFFD866);
    y += 0.19f;
  }
  return Stocked(hive, Ball({0.38f, 0.55f, 0.12f}, {0.1f, 0.2f, 0.1f}, 0xFF9E10), 2);
}

Prop Nest() {
  const Form twig = Rod({-0.3f, 0.2f, 0.4f}, {0.35f, 0.1f, 0.42f}, 0.025f, kBark, 3);
  // The eggs reach down to 0.04, a little below the floor at 0.06, so they look settled in.
  return Stocked(
      Hoop(0.36f, 0.13f, 0xC49A52, 8).Move(kUp * 0.1f) + Disc(0.36f, 0.06f, kBark) + twig.Around(5),
      Ball({0, 0.2f, 0.13f}, {0.12f, 0.16f, 0.12f}, kCream), 3);
}

Prop FallenLog() {
  return Log(0.3f, 1.9f).Move(kUp * 0.25f).Dust(0x7CB850, 0.5f) +
         Rod({0.3f, 0.4f, 0}, {0.55f, 0.85f, 0.15f}, 0.07f, kBark) +
         (Rod(kZero, kUp * 0.16f, 0.04f, kCream, 4) + Cone(0.15f, 0.11f, 6).Move(kUp * 0.14f).Paint(0xE0A05A))
             .Move({-0.45f, 0.52f, 0.05f});
}

Prop Signpost() {
  Form sign =
      Rod(kZero, kUp * 1.45f, 0.07f, kBark, 6) +
      Extrusion({{-0.5f, 0.8f}, {0.4f, 0.8f}, {0.65f, 1.05f}, {0.4f, 1.3f}, {-0.5f, 1.3f}}, 0.18f, 0.02f)
          .Paint(0xDDAE6E, kPaleWood);
  // The strips are 0.19 deep against the board's 0.18, so they stand out from its faces.
  for (float y : {0.93f, 1.1f}) sign += Block({-0.02f, y, 0}, {0.65f, 0.06f, 0.19f}, kBark);
  return sign;
}

Prop Spring() {
  Form ring;
  // Moved out first and then turned, which carries each stone around the ring. Neighbours' centres
  // are about 0.79 apart and the stones 0.85 wide, so they overlap. The heights cycle through 0.4,
  // 0.48 and 0.56.
  for (int i = 0; i < 11; ++i)
    ring += Stone({0.85f, 0.4f + 0.08f * (i % 3), 0.55f}, i, 1)
                .Move(kForward * 1.4f)
                .Turn({0, 360.f * i / 11, 0});
  return ring;
}

Prop Ladder() {
  Form ladder = Rod({0.35f, 0, 0}, {0.35f, 3.3f, 0}, 0.06f, kWood).Pair();
  // Rungs from 0.42 to 2.94, added after Pair because each already spans both rails.
  for (int rung = 1; rung <= 7; ++rung)
    ladder += Rod({-0.42f, 0.42f * rung, 0}, {0.42f, 0.42f * rung, 0}, 0.045f, kPaleWood);
  return ladder;
}

Form Doorway(float radius, float z) {
  // No hole is cut: a dark, flattened ball set into the front stands for the opening.
  return Ball({0, 0, z}, {radius, radius * 1.2f, radius * 0.5f}, 0x241A18, 2).Above(0);
}

Prop RabbitHole() {
  return Sphere(1).Scale({0.8f, 0.55f, 0.75f}).Above(0).Paint(kEarth, 0x96683F).Dust(0x7CB850) +
         Doorway(0.33f, 0.6f);
}

Prop WolfDen() {
  return Stone({2.8f, 2, 2.2f}, 3, 2).Paint(0x605C6A, 0x96919A) +
         Stone({0.9f, 1.1f, 0.9f}, 5, 1).Move({0.95f, 0, 0.9f}).Pair() + Doorway(0.72f, 0.85f);
}

}  // namespace

PropRecipes Wild() {
  // The recipes take no arguments, so lambdas supply the metal's colour to Vein.
  return {{"Palm", Palm},
          {"Cactus", Cactus},
          {"Boulder", Crag},
          {"OreRock", [] { return Vein(0xE8905A); }},
          {"GoldRock", [] { return Vein(kGold); }},
          {"CrystalRock", CrystalRock},
          {"DigSpot", DigSpot},
          {"Reeds", Reeds},
          {"FlowerPatch", FlowerPatch},
          {"Beehive", Beehive},
          {"Nest", Nest},
          {"FallenLog", FallenLog},
          {"Signpost", Signpost},
          {"Spring", Spring},
          {"Ladder", Ladder},
          {"RabbitHole", RabbitHole},
          {"WolfDen", WolfDen}};
}

}  // namespace vornly::bake::craft
