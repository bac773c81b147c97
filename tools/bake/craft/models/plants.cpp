/*
 * Builds the growth stages of plants, from seedlings on a mound of earth to grown trees and crops.
 * Helpers such as Oak and Bush return a bare Form, which Herb, Young, Crop or a recipe then wraps
 * in a Prop with one of two sway materials. Grown shapes are scaled down for younger stages, so a
 * change to Pine or Bush shows in those too.
 */
#include "bake/craft/models/parts.h"

namespace vornly::bake::craft {
namespace {

const Prop::Material kTree{.name = "Tree", .sway = 0.015f};
const Prop::Material kHerb{.name = "Herb", .sway = 0.06f};

Form Mound() { return Lathe({{0.42f, 0}, {0.26f, 0.1f}, {0, 0.14f}}, 7).Above(0).Paint(kEarth, 0x96683F); }

Prop Herb(const Form& form) { return Prop(form, kHerb).Shade(0); }
Prop Sprout(int leaves, float length, float half_width, float lean) {
  // The leaves start at 0.1, inside the mound whose tip is at 0.14, so no gap shows beneath them.
  return Herb(Mound() + Rosette(leaves, length, half_width, lean).Move(kUp * 0.1f));
}
Prop Sapling() {
  return Herb(Mound() + Rod(kZero, kUp * 0.6f, 0.035f, kBark, 4) +
              Rosette(3, 0.42f, 0.16f, 55).Move(kUp * 0.55f));
}

Form Oak() {
  return Trunk(0.27f, 2.1f) +
         Foliage({{0, 2.95f, 0, 1.25f}, {0.85f, 2.35f, 0.35f, 0.85f}, {-0.85f, 2.45f, -0.2f, 0.9f}}, 0x3F9E45,
                 0xA2DB55);
}

Form Birch() {
  Form tree =
      Tube({{0, -0.1f, 0, 0.2f}, {0.08f, 1.2f, 0, 0.15f}, {0, 2.4f, 0, 0.12f}}, 6).Paint(0xE6DFD0, 0xFFFBF0);
  // Marks at heights 0.35, 0.71, 1.07 and 1.43, shifted to either side in turn. Their z radius
  // shrinks from 0.19 to 0.154 along with the trunk, to stay just outside the bark.
  for (int i = 0; i < 4; ++i)
    tree += Ball({0.04f + (i % 2 ? 0.06f : -0.05f), 0.35f + 0.36f * i, 0}, {0.15f, 0.04f, 0.19f - 0.012f * i},
                 0x54463E);
  return tree + Foliage({{0, 2.7f, 0, 1.05f}, {0.15f, 3.6f, 0.1f, 0.72f}}, 0x9CBF35, 0xF5E060);
}

Form Pine() {
  Form tree = Trunk(0.2f, 1.2f);
  // The tiers start at 0.85, 1.77 and 2.69 and are 1.7, 1.6 and 1.5 tall, so each begins below the
  // tip of the one under it.
  for (int tier = 0; tier < 3; ++tier) {
    const float radius = 1.35f - 0.33f * tier;
    tree += Lathe({{radius * 0.9f, 0}, {radius, 0.16f}, {radius * 0.5f, 0.8f}, {0, 1.7f - 0.1f * tier}}, 8)
                .Paint(0x24804E, 0x58BE6A)
                .Roughen(0.08f, 0.6f, tier)
                .Turn({0, 23.f * tier, 0})
                .Move(kUp * (0.85f + 0.92f * tier));
  }
  return tree;
}

/// Copies of a fruit over the top half of a ball of leaves.
Form Hung(const Form& fruit, int count, Vec3 middle, Vec3 radii) {
  Form all;
  // Turns of 137.5 degrees, the golden angle, keep fruits from lining up. With a count of 8 the
  // pitch runs from -8 to -58.75, and `radii` stretches the unit direction so that the fruits'
  // centres lie on an ellipsoid.
  for (int i = 0; i < count; ++i)
    all += fruit.Move(middle + Euler(-8 - 58.f * i / count, 137.5f * i, 0) * kForward * radii);
  return all;
}

Form AppleCrown() { return Trunk(0.22f, 1.6f) + Foliage({{0, 2.1f, 0, 1.15f}}, 0x4AA544, 0xB4E060); }
Prop AppleTree() {
  // The fruits use the centre and width of the ball in AppleCrown, 2.1 and 1.15, so change them
  // together.
  return Prop(AppleCrown(), kTree)
      .AddPart("Fruit", kUp * 2.f,
               Hung(Sphere(0.19f, 1).Paint(0xD8322E, 0xFF6A4A), 8, kUp * 2.1f, {1.15f, 1.02f, 1.15f}), kTree)
      .Shade(0.3f);
}

Form Bush() {
  return Foliage({{0, 0.42f, 0, 0.7f}, {0.5f, 0.22f, 0.2f, 0.42f}}, 0x2F8F50, 0x74C85E).Above(0);
}
Prop BerryBush() {
  return Prop(Bush(), kTree)
      .AddPart("Fruit", kUp * 0.6f,
               Hung(Sphere(0.13f, 1).Paint(0x4A3FC8, 0x9A8AFF), 8, kUp * 0.42f, {0.7f, 0.63f, 0.7f}), kTree)
      .Shade(0.3f);
}

Prop Crop(const Form& leaves, const Form& fruit) {
  // Carrots passes no leaves, which leaves the bare mound beside the fruit.
  return Herb(Mound() + leaves).AddPart("Fruit", kUp * 0.3f, fruit, kHerb);
}

Prop Wheat() {
  // Tilted before it is moved, so that it leans about its own foot.
  const Form stalk = WheatStalk(0.72f).Turn({13, 0, 0}).Move(kForward * 0.14f);
  return Crop(Tuft(8, 0.2f, 0.6f, 0xB8A83A, 0xF2D870), stalk.Around(6) + WheatStalk(0.85f));
}

Prop Carrots() {
  const Form carrot = Carrot().Scale(1.25f).Turn({14, 0, 0}).Move({0, 0.24f, 0.2f}).Above(0);
  return Crop({}, carrot.Around(3));
}

// Scaling about the origin keeps the foot on the ground. It takes a Form, so a young plant has no
// "Fruit".
Prop Young(const Form& grown) { return {grown.Scale(0.5f), kTree}; }

}  // namespace

PropRecipes Plants() {
  return {
      {"oak0", Sapling},
      {"oak1", [] { return Young(Oak()); }},
      {"oak2", [] { return Prop(Oak(), kTree); }},
      {"pine0", [] { return Herb(Mound() + Pine().Scale(0.22f)); }},
      {"pine1", [] { return Young(Pine()); }},
      {"pine2", [] { return Prop(Pine(), kTree); }},
      {"birch0", Sapling},
      {"birch1", [] { return Young(Birch()); }},
      {"birch2", [] { return Prop(Birch(), kTree); }},
      {"apple_tree0", Sapling},
      {"apple_tree1", [] { return Young(AppleCrown()); }},
      {"apple_tree2", AppleTree},
      {"berry_bush0", [] { return Sprout(4, 0.3f, 0.13f, 50); }},
      {"berry_bush1", [] { return Young(Bush()); }},
      {"berry_bush2", BerryBush},
      {"wheat_plant0", [] { return Sprout(3, 0.28f, 0.05f, 20); }},
      {"wheat_plant1", [] { return Herb(Mound() + Tuft(10, 0.2f, 0.65f, kLeafDark, 0xC9E870)); }},
      {"wheat_plant2", Wheat},
      {"carrot_plant0", [] { return Sprout(2, 0.26f, 0.1f, 40); }},
      {"carrot_plant1", [] { return Sprout(6, 0.48f, 0.11f, 30); }},
      {"carrot_plant2", Carrots},
      {"pumpkin_plant0", [] { return Sprout(2, 0.3f, 0.16f, 60); }},
      {"pumpkin_plant1",
       [] { return Sprout(5, 0.6f, 0.26f, 72).Add(Blossom(0.17f, kGold).Move(kUp * 0.3f), kHerb); }},
      {"pumpkin_plant2",
       [] { return Crop(Rosette(6, 0.8f, 0.28f, 80).Move(kUp * 0.08f), Pumpkin(0.42f).Move(kUp * 0.08f)); }},
      {"tall_grass0", [] { return Herb(Tuft(8, 0.28f, 0.22f, 0x6AA83E, 0xC9D870)); }},
      {"tall_grass1", [] { return Herb(Tuft(18, 0.32f, 1.05f, 0x3F8F3A, 0xE6E87A)); }}};
}

}  // namespace vornly::bake::craft
