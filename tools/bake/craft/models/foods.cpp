/*
 * Makes the food props and lists them by name in one table. Raw and cooked dishes, or full and
 * empty vessels, mostly share one builder and differ in the colours passed in, so a change of
 * shape in Apple, Drumstick, Fish or Jug shows in more than one entry. Builders that return a Form
 * are meant to be combined or posed further by their callers. Most dishes are modelled upright
 * from height 0, and a tilt comes last so that it carries the added details along.
 */
#include "bake/craft/models/parts.h"

namespace vornly::bake::craft {
namespace {

Prop Berries() {
  const Form berry = Sphere(0.14f).Paint(0x4040B8, 0x8585FF);
  return {berry.Move({0, 0.13f, 0.14f}).Around(3) + Rosette(3, 0.26f, 0.1f, 60).Move(kUp * 0.22f)};
}

Form Apple(uint32_t bottom, uint32_t top) {
  // The profile climbs to 0.41 and then drops to 0.36 on the axis, which forms the dimple. The
  // stalk starts at 0.35, just under the bottom of that dimple, so it never floats.
  return Lathe({{0.1f, 0}, {0.21f, 0.12f}, {0.24f, 0.28f}, {0.15f, 0.41f}, {0, 0.36f}}, 9)
             .Crease(100)
             .Paint(bottom, top) +
         Rod(kUp * 0.35f, {0.03f, 0.52f, 0}, 0.02f, kBark, 4);
}

Form Plate() { return Lathe({{0.24f, 0}, {0.37f, 0.06f}, {0.24f, 0.03f}}, 12).Paint(0x8CCBF0); }

Prop Mushroom() {
  // The stem runs up to 0.3 while the cap starts at 0.25, which hides the stem's open end.
  return Lathe({{0.1f, 0}, {0.13f, 0.1f}, {0.08f, 0.3f}}, 7).Paint(0xF0DDBA, kCream) +
         Lathe({{0.24f, 0.25f}, {0.29f, 0.31f}, {0.2f, 0.45f}, {0, 0.52f}}).Paint(0xA9602F, 0xE0A05A);
}

Prop Coconut() {
  // The turn comes after Around, so the three dark spots tilt together as one group instead of
  // each in its own direction.
  return Sphere(0.26f).Paint(0x5E3A20, 0x96602F).Mottle(0.1f, 0.1f) +
         Ball({0, 0.235f, 0.08f}, {0.04f, 0.02f, 0.04f}, kInk).Around(3).Turn({35, 0, 0});
}

Prop FriedEgg() {
  // Flattening comes before the lift; the other way round the 0.06 would shrink along with the egg
  // white.
  return Plate() + Blob(0.25f, 4).Scale({1, 0.12f, 1}).Move(kUp * 0.06f).Paint(0xFFFFFF) +
         Ball({0.02f, 0.08f, 0}, {0.11f, 0.07f, 0.11f}, 0xFFB41E);
}

Form Jar(uint32_t dark, uint32_t light, uint32_t lid) {
  // The cream label is a flat ball centred at 0.22 whose front reaches 0.245, so only a thin patch
  // shows beyond the glass at 0.23.
  return Lathe({{0.16f, 0}, {0.23f, 0.08f}, {0.23f, 0.3f}, {0.16f, 0.38f}}).Paint(dark, light) +
         Lathe({{0.23f, 0.35f}, {0.18f, 0.41f}, {0.18f, 0.47f}}).Paint(lid) +
         Ball({0, 0.18f, 0.22f}, {0.12f, 0.09f, 0.025f}, kCream);
}

Prop Drumstick(uint32_t dark, uint32_t light) {
  const Form meat =
      Lathe({{0.06f, 0}, {0.19f, 0.22f}, {0.2f, 0.36f}, {0.12f, 0.48f}, {0, 0.51f}}, 8).Paint(dark, light);
  // The bone reaches 0.05 into the meat, which starts at 0, so the joint stays closed.
  const Form bone =
      Rod(-kUp * 0.18f, kUp * 0.05f, 0.045f, kCream) + Ball({0.045f, -0.2f, 0}, Vec3{0.065f}, kCream).Pair();
  return (meat + bone).Turn({0, 0, 65});
}

Form Fish(uint32_t belly, uint32_t back) {
  const Form tail = Extrusion({{-0.2f, 0}, {-0.44f, 0.17f}, {-0.38f, 0}, {-0.44f, -0.17f}}, 0.04f);
  const Form fin = Extrusion({{0.12f, 0.13f}, {-0.1f, 0.26f}, {-0.12f, 0.1f}}, 0.03f);
  const Form eye = Ball({0.18f, 0.04f, 0.06f}, Vec3{0.035f}, kInk);
  // The body is painted before tail and fin join, because painting the sum would run one gradient
  // over the whole fish. The second eye is the first mirrored through z, which works as the body
  // is centred on z = 0.
  return Sphere(1).Scale({0.3f, 0.17f, 0.09f}).Paint(belly, back) + (tail + fin).Paint(back) + eye +
         eye.Scale({1, 1, -1});
}

Prop GrilledFish() {
  Form fish = Fish(0xF5C070, 0xB86A28) + Rod(-kRight * 0.55f, kRight * 0.45f, 0.018f, kPaleWood);
  // The scorch marks are 0.1 deep against the body's 0.09 but only 0.13 high against 0.17. They
  // therefore show on the flanks and stay buried at the back and belly.
  for (float x : {-0.13f, -0.03f, 0.07f}) fish += Ball({x, 0, 0}, {0.018f, 0.13f, 0.1f}, 0x6A3A1A);
  return fish.Turn({-35, 0, 20});
}

Prop Bread() {
  Form loaf = Sphere(1).Scale({0.36f, 0.17f, 0.2f}).Paint(0xB8702C, 0xE8A850);
  for (float x : {-0.15f, 0.f, 0.15f})
    loaf += Ball({x, 0.125f - x * x, 0}, {0.035f, 0.055f, 0.13f}, 0xFFE8B5);
  return loaf;
}

Prop Stew() {
  // The two kinds of chunks start on opposite sides of the bowl, so with three copies each they
  // alternate around it. Their centres at 0.24 lie just above the filling, at 0.88 * 0.26 = 0.229.
  return Bowl(0.32f, 0.26f, kWood, 0xB8502A) + Ball({0, 0.24f, 0.14f}, Vec3{0.06f}, kOrange).Around(3) +
         Ball({0, 0.24f, -0.12f}, Vec3{0.045f}, kLeafLight).Around(3) +
         Rod({0.1f, 0.2f, 0}, {0.36f, 0.46f, -0.1f}, 0.025f, kPaleWood);
}

Prop Pie() {
  return Lathe({{0.25f, 0}, {0.33f, 0.14f}}).Paint(0xD9A055) +
         Hoop(0.31f, 0.05f, 0xF2C880).Move(kUp * 0.15f) + Disc(0.3f, 0.16f, 0xF57F1E) +
         Lathe({{0.09f, 0.16f}, {0.08f, 0.22f}, {0, 0.3f}}, 6).Paint(0xFFFFFF);
}

// A hoop is made lying flat, and the quarter turn stands it upright.
Form Handle(float radius, uint32_t color) { return Hoop(radius, 0.035f, color, 7).Turn({90, 0, 0}); }

Form Jug(uint32_t inside) {
  // The disc lies 0.005 above the rim, so its colour alone tells what the jug holds.
  return Lathe({{0.14f, 0}, {0.24f, 0.16f}, {0.21f, 0.32f}, {0.13f, 0.42f}, {0.19f, 0.53f}}, 9)
             .Paint(0xB85F38, 0xE8956A) +
         Disc(0.15f, 0.535f, inside, 9) + Handle(0.12f, kClay).Move({-0.22f, 0.32f, 0});
}

Prop WaterJug() {
  const Form drop = Lathe({{0, 0}, {0.09f, 0.04f}, {0.1f, 0.12f}, {0, 0.3f}}, 7).Paint(0x3D8FE0, 0x9ADCFF);
  return Jug(kWater) + drop.Scale({1.1f, 1.1f, 0.5f}).Move({0, 0.06f, 0.23f});
}

Prop Tea() {
  // The tea surface is at 0.88 * 0.32 = 0.282, so a blossom at 0.29 floats on it. Changing the
  // bowl's height means moving the blossom.
  return Bowl(0.24f, 0.32f, 0xF7A8C0, 0xD98A2E) + Handle(0.09f, 0xF7A8C0).Move({-0.26f, 0.18f, 0}) +
         Blossom(0.1f, 0xFFFFFF).Move(kUp * 0.29f);
}

}  // namespace

PropRecipes Foods() {
  return {
      {"berries", Berries},
      {"apple",
       [] {
         return Apple(0xD02A28, 0xFF6A4A) + Leaf(0.22f, 0.09f).Turn({-20, 0, 55}).Move(kUp * 0.42f);
       }},
      {"baked_apple",
       [] {
         return Plate() + Apple(0x9A4A1E, 0xE8A040).Scale({1, 0.8f, 1}).Move(kUp * 0.03f);
       }},
      {"carrot",
       [] {
         // The carrot is modelled upright, and the seed bag reuses it in another pose, so the lean
         // belongs here and not in Carrot.
         return Carrot().Turn({0, 0, 60});
       }},
      {"mushroom", Mushroom},
      {"pumpkin", [] { return Pumpkin(0.32f); }},
      {"coconut", Coconut},
      {"coconut_half",
       [] {
         return Bowl(0.28f, 0.26f, 0x7A4A26, 0xFFFFFF) + Rod(kUp * 0.2f, {0.16f, 0.55f, 0}, 0.022f, kRed);
       }},
      {"egg",
       [] {
         return Lathe({{0, 0}, {0.13f, 0.05f}, {0.18f, 0.18f}, {0.14f, 0.35f}, {0.07f, 0.44f}, {0, 0.46f}})
             .Paint(0xEBCFA8, kCream);
       }},
      {"fried_egg", FriedEgg},
      {"honey", [] { return Jar(0xE8901A, 0xFFC83A, kBark); }},
      {"jam", [] { return Jar(0x5A2A90, 0x9550C8, kRed); }},
      {"meat", [] { return Drumstick(0xE0606A, 0xFF9A9A); }},
      {"roast", [] { return Drumstick(0x8A4418, 0xD0802E); }},
      {"fish",
       [] {
         return Fish(0xE0F4FF, 0x3D8FE0).Turn({-35, 0, 0});
       }},
      {"grilled_fish", GrilledFish},
      {"bread", Bread},
      {"stew", Stew},
      {"pie", Pie},
      {"tea", Tea},
      {"jug", [] { return Jug(0x5E2E1A); }},
      {"water_jug", WaterJug}};
}

}  // namespace vornly::bake::craft
