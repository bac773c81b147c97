/*
 * Builds raw materials, seeds and paper goods, and returns them in three tables of name and
 * recipe. A few builders are templates: Sheaf ties up whatever stalk it gets, SeedBag puts an
 * emblem on a sack, Scroll is the sheet under both the note and the map, and Ore and Bar take the
 * metal's colours. Flat goods are stacked from layers at slightly different heights, and those
 * heights must stay distinct or the surfaces would coincide. Pieces are assembled around the
 * origin first and posed as a whole at the end.
 */
#include "bake/craft/models/parts.h"

namespace vornly::bake::craft {
namespace {

Prop Stick() {
  return Tube({{-0.45f, 0.05f, -0.1f, 0.06f}, {0, 0.06f, 0.02f, 0.055f}, {0.45f, 0.2f, -0.05f, 0.04f}}, 5)
             .Paint(kBark, kWood) +
         Rod({0, 0.06f, 0.02f}, {0.25f, 0.1f, 0.25f}, 0.035f, kWood) +
         Leaf(0.24f, 0.09f).Turn({-35, 0, 20}).Move({0.2f, 0.13f, -0.02f});
}

Prop Flint() {
  // A crease angle of 0 keeps each facet flat and hard-edged, as chipped stone needs.
  return Extrusion({{-0.25f, -0.2f}, {0.05f, -0.27f}, {0.24f, -0.08f}, {0.1f, 0.34f}, {-0.2f, 0.1f}}, 0.16f,
                   0.075f)
      .Crease(0)
      .Paint(0x3F4763, 0x7C89AD)
      .Turn({-60, 0, 0})
      .Move(kUp * 0.16f);
}

/// Stalks tied at the waist.
Form Sheaf(const Form& stalk) {
  // Lowering each stalk by 0.25 before tilting it puts the pivot a quarter up from its foot, or a
  // third of the way up for the 0.75 fibre. The stalks thus cross at the tie and spread both above
  // and below it. One more upright stalk fills the middle.
  const Form fan = stalk.Move({0, -0.25f, 0.03f}).Turn({13, 0, 0}).Around(6) + stalk.Move(-kUp * 0.22f);
  return (fan + Cylinder(0.075f, 0.07f, 6).Paint(kRed)).Turn({0, 0, 55});
}

Prop Fibre() {
  return Sheaf(Lathe({{0.025f, 0}, {0.04f, 0.4f}, {0, 0.75f}}, 3).Crease(180).Paint(0x5AAE44, 0xC9E870));
}

Prop Rope() {
  // The coils are 0.1 apart and 0.06 in radius, so they press into each other with no gap.
  return Hoop(0.24f, 0.06f, 0xCFA961).Move(kUp * 0.05f) + Hoop(0.22f, 0.06f, kTwine).Move(kUp * 0.15f) +
         Tube({{0.2f, 0.22f, 0, 0.05f}, {0.3f, 0.15f, 0.2f, 0.05f}, {0.22f, 0.04f, 0.42f, 0.05f}}, 4)
             .Paint(kTwine);
}

Form Ore(uint32_t metal) {
  const Form nugget = Sphere(0.11f, 1).Crease(0).Paint(metal);
  // The nuggets are placed by hand for this one stone size and seed; another stone could swallow
  // them or leave them hanging.
  return Stone({0.55f, 0.4f, 0.5f}, 3, 1).Paint(0x6F6B75, 0x9C979B) + nugget.Move({0.13f, 0.18f, 0.14f}) +
         nugget.Move({-0.14f, 0.15f, 0.14f}) + nugget.Move({0, 0.3f, -0.02f});
}

Prop Bar(uint32_t dark, uint32_t light) {
  // Narrows the bar as it rises and leaves the foot at y = 0 unchanged. At the top, y = 0.2, the
  // factors are 0.86 for x and 0.74 for z, so 0.66 by 0.32 becomes about 0.57 by 0.24. Taller bars
  // need smaller factors, since z would reach zero near 0.77.
  const auto taper = [](Vec3 p) { return Vec3{p.x * (1 - p.y * 0.7f), p.y, p.z * (1 - p.y * 1.3f)}; };
  return {Box({0.66f, 0.2f, 0.32f}, 0.02f).Warp(taper).Crease(30).Paint(dark, light), kShiny};
}

Prop Crystals() {
  // Pair applies to the small leaning crystal only, as the call binds before the plus; the tall
  // one stays single.
  return {Crystal(0.14f, 0.6f) + Crystal(0.09f, 0.36f).Turn({0, 0, 35}).Move(-kRight * 0.05f).Pair(), kShiny};
}

Prop Bone() {
  const Form knob =
      Ball({0.28f, 0.08f, 0.06f}, Vec3{0.09f}, kCream) + Ball({0.28f, 0.08f, -0.06f}, Vec3{0.09f}, kCream);
  // One end's two knobs are mirrored to give the other end.
  return (knob.Pair() + Rod({-0.28f, 0.08f, 0}, {0.28f, 0.08f, 0}, 0.06f, 0xF0E2C8)).Turn({0, 30, 0});
}

Prop Feather() {
  const Form vane = Extrusion(LeafOutline(10, 0.36f), 0.06f).Scale(0.33f).Paint(0x3D8FE0, 0xB5E6FF);
  return (vane + Rod({0, -0.45f, 0.015f}, {0, 0.22f, 0.015f}, 0.016f, kCream, 4)).Turn({-65, 0, 40});
}

Prop Shell() {
  Form shell = Block({0, 0, -0.24f}, {0.22f, 0.06f, 0.1f}, 0xF29C9C);
  // Five ribs fan out from -40 to 40 degrees in steps of 20.
  for (int rib = -2; rib <= 2; ++rib) {
    shell += Tube({{0, 0.03f, 0, 0.03f}, {0, 0.07f, 0.36f, 0.09f}, {0, 0.03f, 0.48f, 0.03f}}, 5)
                 .Paint(rib % 2 ? 0xFFE3D6 : 0xFFAFA8)
                 .Turn({0, rib * 20.f, 0})
                 .Move(-kForward * 0.22f);
  }
  return shell.Turn({-20, 180, 0});
}

Prop Hide() {
  // The right and left halves mirror each other point by point; a corner moved on one side needs
  // its twin moved as well.
  const Outline pelt{{0, 0.36f},      {0.12f, 0.24f},  {0.32f, 0.3f},  {0.22f, 0.08f},  {0.22f, -0.1f},
                     {0.33f, -0.3f},  {0.1f, -0.24f},  {0, -0.4f},     {-0.1f, -0.24f}, {-0.33f, -0.3f},
                     {-0.22f, -0.1f}, {-0.22f, 0.08f}, {-0.32f, 0.3f}, {-0.12f, 0.24f}};
  return Extrusion(pelt, 0.06f, 0.02f).Turn({-90, 0, 0}).Paint(0xC48A4E) +
         Ball({0, 0.02f, 0}, {0.15f, 0.04f, 0.22f}, 0xF5DDB5);
}

Prop Leather() {
  // Radius and height of the roll are both 0.13, so it rests on the ground at 0. The tie is 0.005
  // wider to stay visible.
  return Rod({-0.3f, 0.13f, 0}, {0.3f, 0.13f, 0}, 0.13f, kLeather, 8) +
         Block({0, 0, 0.16f}, {0.58f, 0.03f, 0.34f}, 0xC47A40) +
         Hoop(0.135f, 0.025f, kTwine, 8).Turn({0, 0, 90}).Move(kUp * 0.13f);
}

Prop Flower() {
  return (Rod(kZero, kUp * 0.42f, 0.02f, kLeafDark, 4) +
          Rosette(2, 0.24f, 0.08f, 50).Turn({0, 90, 0}).Move(kUp * 0.08f) +
          Blossom(0.24f, 0xFF8FBF).Turn({55, 0, 0}).Move({0, 0.44f, 0.02f}))
      .Turn({-25, 0, 20});
}

Prop Acorn() {
  return (Lathe({{0, 0}, {0.13f, 0.08f}, {0.17f, 0.28f}}, 8).Paint(0xC98A3C, 0xE8B45C) +
          Lathe({{0.2f, 0.26f}, {0.19f, 0.36f}, {0.04f, 0.44f}, {0.025f, 0.54f}}, 8).Paint(kBark))
      .Turn({-25, 0, 30});
}

Prop PineCone() {
  Form cone;
  for (int tier = 0; tier < 5; ++tier) {
    // The second tier is the widest: the radii run 0.178, 0.22, 0.178, 0.136 and 0.094 from bottom
    // to top.
    cone += Lathe({{0.06f, 0}, {0.22f - 0.03f * std::abs(tier - 1.f) * 1.4f, 0.1f}, {0, 0.17f}}, 6)
                .Crease(0)
                .Paint(0x6A4226, kWood)
                .Turn({0, 30.f * tier, 0})
                .Move(kUp * 0.09f * static_cast<float>(tier));
  }
  return cone.Turn({-25, 0, 30});
}

/// With what it grows into on its front.
Prop SeedBag(const Form& emblem) {
  const Form sack = Lathe({{0.17f, 0}, {0.25f, 0.12f}, {0.22f, 0.32f}, {0.09f, 0.44f}, {0.15f, 0.55f}}, 7);
  return sack.Scale({1, 1, 0.7f}).Paint(0xD9BE94, 0xF5E3C0) +
         Cylinder(0.11f, 0.04f, 6).Paint(kLeafDark).Move(kUp * 0.42f) +
         emblem.Scale({1, 1, 0.5f}).Move({0, 0.2f, 0.18f});
}

Form Scroll(uint32_t paper) {
  const Form roll = Rod({-0.27f, 0.05f, 0.3f}, {0.27f, 0.05f, 0.3f}, 0.055f, 0xE8CF9E, 6);
  // The roll lies along one edge at z = 0.3, and its second copy lands on the opposite edge at
  // -0.3.
  return Block(kZero, {0.5f, 0.02f, 0.6f}, paper) + roll.Around(2);
}

Prop Note() {
  Form note = Scroll(kCream);
  // The lines start at 0.02, the top of the paper, and their 0.004 of thickness lifts them clear
  // of it.
  for (float z : {-0.15f, -0.04f, 0.07f}) note += Block({0, 0.02f, z}, {0.32f, 0.004f, 0.035f}, kBark);
  return (note + Disc(0.06f, 0.026f, kRed).Move({-0.12f, 0, 0.17f})).Turn({25, 0, 0});
}

Prop Map() {
  const Form cross = Block({0, 0.03f, 0}, {0.2f, 0.004f, 0.05f}, kRed);
  // Layers rise from paper at 0.02 to land at 0.024 and the cross at 0.03. The tilt comes last so
  // they stay parallel.
  return (Scroll(0x9AD1EE) + Disc(0.19f, 0.024f, kLeafLight, 7) + cross.Turn({0, 45, 0}) +
          cross.Turn({0, -45, 0}))
      .Turn({25, 0, 0});
}

Prop Book() {
  const Form cover = Block(kZero, {0.48f, 0.03f, 0.6f}, 0x7A5CE0);
  // The heights add up: a cover of 0.03 and pages of 0.11 put the second cover at 0.14, and the
  // spine is 0.17 to span them all. The star lies 0.005 above that. A thicker book needs each of
  // these changed.
  return cover + cover.Move(kUp * 0.14f) + Block({-0.01f, 0.03f, 0}, {0.43f, 0.11f, 0.55f}, kCream) +
         Block({0.23f, 0, 0}, {0.04f, 0.17f, 0.6f}, 0x5F44B8) +
         Sheet(StarOutline(5, 0.5f)).Scale(0.17f).Turn({-90, 0, 0}).Move(kUp * 0.175f).Paint(kGold);
}

Prop Gift() {
  // The ribbon is slightly larger than the lid, 0.52 against 0.5 across and 0.41 against 0.29 +
  // 0.11 = 0.4 in height, so it shows on top and at the sides.
  const Form band = Block(kZero, {0.52f, 0.41f, 0.1f}, kGold);
  return Block(kZero, {0.46f, 0.3f, 0.46f}, kRed) + Block(kUp * 0.29f, {0.5f, 0.11f, 0.5f}, 0xFF6A5A) + band +
         band.Turn({0, 90, 0}) + Ball({0.11f, 0.48f, 0}, {0.12f, 0.08f, 0.06f}, kGold).Pair();
}

Prop TentPack() {
  return Rod({-0.35f, 0.18f, 0}, {0.35f, 0.18f, 0}, 0.18f, kOrange, 8) +
         Rod({-0.48f, 0.2f, 0}, {0.48f, 0.2f, 0}, 0.04f, kWood) +
         Hoop(0.185f, 0.03f, kCream, 8).Turn({0, 0, 90}).Move({0.18f, 0.18f, 0}).Pair();
}

}  // namespace

PropRecipes Materials() {
  return {{"stick", Stick},
          {"wood",
           [] {
             return Log(0.17f, 0.7f).Turn({0, -30, 0}) + Rod(kZero, {0.08f, 0.27f, 0}, 0.05f, kBark);
           }},
          {"stone",
           [] {
             return Stone({0.58f, 0.42f, 0.5f}, 5, 2);
           }},
          {"flint", Flint},
          {"fibre", Fibre},
          {"wheat", [] { return Sheaf(WheatStalk(0.5f)); }},
          {"rope", Rope},
          {"clay",
           [] {
             return Blob(0.26f, 2).Scale({1.1f, 0.6f, 1}).Paint(0xB85F38, 0xE8956A) +
                    Ball({0.05f, 0.16f, 0}, {0.15f, 0.1f, 0.14f}, 0xE8956A);
           }},
          {"coal",
           [] {
             // Both rocks are painted after joining, so one gradient runs over the lump as a
             // whole.
             return (Rock({0.45f, 0.4f, 0.42f}, 7, 1) + Rock(Vec3{0.26f}, 2, 1).Move({0.22f, 0, 0.16f}))
                 .Paint(0x23222B, 0x51505E);
           }},
          {"iron_ore", [] { return Ore(0xE08A5A); }},
          {"gold_ore", [] { return Ore(kGold); }},
          {"iron_bar", [] { return Bar(kIron, kSteel); }},
          {"gold_bar", [] { return Bar(0xE89410, 0xFFDD55); }},
          {"crystal", Crystals},
          {"bone", Bone},
          {"feather", Feather},
          {"shell", Shell},
          {"hide", Hide},
          {"leather", Leather},
          {"flower", Flower}};
}

PropRecipes Seeds() {
  return {{"acorn", Acorn},
          {"pine_cone", PineCone},
          {"wheat_seed",
           [] {
             return SeedBag(WheatStalk(0.12f).Scale({1.5f, 0.8f, 1.5f}).Move(-kUp * 0.14f));
           }},
          {"carrot_seed",
           [] {
             return SeedBag(Carrot().Scale({0.7f, 0.45f, 0.7f}).Turn({0, 0, 30}));
           }},
          {"pumpkin_seed", [] { return SeedBag(Pumpkin(0.14f).Move(-kUp * 0.1f)); }},
          {"berry_seed",
           [] {
             // The ring of berries is made lying flat, and the quarter turn makes it face forward
             // on the sack.
             return SeedBag(Ball({0, 0.02f, 0.07f}, Vec3{0.07f}, 0x5B5BE0).Around(3).Turn({90, 0, 0}));
           }},
          {"apple_seed", [] { return SeedBag(Ball(kZero, Vec3{0.12f}, kRed, 2)); }}};
}

PropRecipes Papers() {
  return {{"note", Note},          {"map", Map},
          {"recipe_book", Book},   {"gift", Gift},
          {"tent_pack", TentPack}, {"trap_pack", [] { return Snare(70).Scale(0.6f); }}};
}

}  // namespace vornly::bake::craft
