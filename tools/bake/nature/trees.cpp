/*
 * Builds the trees, the bush and the stump from tubes, lathed shapes and balls of foliage, and
 * registers each under a "Nature/" name. A crown is a list of balls, each a centre with its radius
 * in w, and woody parts are set so that their ends disappear inside it. Repeated parts such as
 * apples, bark marks and tiers are placed by formulas on the loop index, without random numbers,
 * so a bake gives the same tree again.
 */
#include "bake/nature/nature.h"
#include "bake/props/natural.h"
#include "bake/props/prop.h"

namespace vornly::bake {
namespace {

const Prop::Material kTree{.name = "Tree", .sway = 0.012f};

// A limb narrows to 60 percent of its starting radius, as from 0.2 to 0.12 on the round tree.
Form Bough(Vec3 from, Vec3 to, float radius) { return Tube({{from, radius}, {to, radius * 0.6f}}, 5); }

Prop RoundTree() {
  const Form crown = Foliage({{0, 4.7f, 0, 2.05f},
                              {1.55f, 3.9f, 0.4f, 1.35f},
                              {-1.5f, 4, 0.5f, 1.4f},
                              {0, 3.9f, -1.4f, 1.35f},
                              {0.4f, 5.9f, 0.3f, 1.2f}},
                             0x3F9E45, 0xA2DB55);
  // Paint applies to the bough alone, since the call binds tighter than the plus. The bough's far
  // end lies about 0.8 from the centre of the 1.35 ball at its side, so the crown hides it.
  return {Trunk(0.38f, 3.4f) + Bough({0.1f, 1.9f, 0}, {1.2f, 3.2f, 0.3f}, 0.2f).Paint(0x9A683E) + crown,
          kTree};
}

Prop AppleTree() {
  const std::vector<Vec4> balls{{0, 3.8f, 0, 1.8f}, {1.45f, 3.2f, -0.2f, 1.2f}, {-1.4f, 3.3f, 0.2f, 1.25f}};
  Form apples;
  for (int i = 0; i < 11; ++i) {
    // The first seven apples hang on the big middle ball, and the last four alternate between the
    // side balls, 2, 1, 2, 1.
    const Vec4 ball = balls[i < 7 ? 0 : 1 + i % 2];
    const Vec3 outward = i < 7 ? Euler(i % 3 * 24.f - 32, i % 2 * 180 + i * 15.f - 45, 0) * kForward
                               : Euler(i * 7.f - 60, Sign(ball.x) * (i < 9 ? 45 : 130), 0) * kForward;
    // An apple's centre sits just outside its ball sideways, at 1.02 of the radius, but at 0.9 up
    // and down. Apple 8, for example, goes on ball 1, pitched by 8 * 7 - 60 = -4 and turned 45
    // degrees toward that ball's own side.
    apples += Sphere(0.22f, 1)
                  .Paint(0xD8322E, 0xFF6A4A)
                  .Move(Vec3(ball) + outward * ball.w * Vec3{1.02f, 0.9f, 1.02f});
  }
  return Prop(Trunk(0.32f, 2.7f) + Foliage(balls, 0x4AA544, 0xAEDD5C), kTree)
      .AddPart("Apples", kZero, apples, kTree);
}

Prop Birch() {
  // The trunk and its marks both read these two functions, so a change to the bend or taper moves
  // the marks along with the bark.
  const auto middle = [](float y) { return Vec3{0.14f * std::sin(y * 1.1f), y, 0}; };
  const auto radius = [](float y) { return 0.25f - 0.025f * y; };
  std::vector<Vec4> path;
  for (float y : {-0.3f, 0.8f, 1.7f, 2.6f, 4.2f}) path.emplace_back(middle(y), radius(y));
  Form tree = Tube(path).Paint(0xE6DFD0, 0xFFFBF0).Above(-0.2f);
  const Form mark = Tube({{-0.12f, 0, 0, 0}, {0, 0, 0.06f, 0.06f}, {0.12f, 0, 0, 0}}, 4).Paint(0x54463E);
  for (int i = 0; i < 8; ++i) {
    const float y = 0.5f + 0.33f * i;
    // The order matters: out to the bark, round the trunk's axis, then onto the bent middle.
    // Turning last would swing the mark about the origin and off the trunk.
    tree += mark.Move({0, 0, radius(y) * 0.72f}).Turn({0, i * 140.f, 0}).Move(middle(y));
  }
  tree += Foliage(
      {{0, 5, 0, 1.45f}, {0.75f, 4, 0.3f, 1.05f}, {-0.8f, 4.2f, -0.2f, 1.05f}, {0.1f, 6.2f, 0, 0.95f}},
      0x7DBB3F, 0xDDEB6A);
  return {tree, kTree};
}

Prop Pine() {
  Form tree = Trunk(0.28f, 1.8f);
  for (int tier = 0; tier < 4; ++tier) {
    // Tiers shrink from radius 2.05 to 0.79. Each starts 1.25 above the last but is at least 1.94
    // tall, so its tip is buried in the next: the lowest ends at 3.5 and the second starts at
    // 2.45.
    const float radius = 2.05f - 0.42f * tier, height = 2.3f - 0.12f * tier;
    tree +=
        Lathe({{0, 0.25f}, {radius * 0.9f, 0}, {radius, 0.22f}, {radius * 0.5f, height * 0.48f}, {0, height}},
              8)
            .Paint(0x2F9158, 0x58BE62)
            .Roughen(0.12f, 0.8f, tier)
            .Turn({0, 23.f * tier, tier % 2 ? 3 : -3})
            .Move({0, 1.2f + 1.25f * tier, 0});
  }
  return {tree, kTree};
}

Prop Bush() {
  return {Foliage({{0, 0.6f, 0, 0.85f}, {0.72f, 0.35f, 0.15f, 0.6f}, {-0.68f, 0.35f, 0.2f, 0.62f}}, 0x3C9C48,
                  0x8FD456)
              .Above(-0.05f),
          {.name = "Bush", .sway = 0.025f}};
}

Prop Stump() {
  const Form bark =
      Lathe({{0.72f, -0.1f}, {0.54f, 0.18f}, {0.48f, 0.56f}, {0.43f, 0.62f}}, 9).Paint(0x80522F, 0xA87445);
  const Form root = Tube({{0, 0.26f, 0.36f, 0.19f}, {0, -0.03f, 0.9f, 0.09f}}, 5).Paint(0x8A5A36);
  Form stump = (bark + root.Around(3)).Above(-0.05f);
  for (int ring = 0; ring < 4; ++ring) {
    // Each smaller ring lies 0.004 above the one before, since discs at one height would flicker
    // through each other. The first sits at 0.626, just over the bark's rim at 0.62.
    stump += Sheet(CircleOutline(9))
                 .Scale(0.41f - 0.1f * ring)
                 .Turn({-90, 180, 0})
                 .Move({0, 0.626f + 0.004f * ring, 0})
                 .Paint(ring % 2 ? 0xD9AE70 : 0xF2D39B);
  }
  return stump;
}

}  // namespace

void AddTreeJobs(Jobs& jobs) {
  AddPropJobs(jobs, "tools/bake/nature/trees.cpp",
              {{"Nature/RoundTree", RoundTree},
               {"Nature/AppleTree", AppleTree},
               {"Nature/Birch", Birch},
               {"Nature/Pine", Pine},
               {"Nature/Bush", Bush},
               {"Nature/Stump", Stump}});
}

}  // namespace vornly::bake
