/*
 * Models the things a player can build, for the camp and for the farm, out of simple solids. Forms
 * are shaped at the origin, moved into place and added up, and the sum becomes a prop. Pieces
 * added as named parts stay separate from the body, such as a lid, a flame or a level of water.
 * The two lists at the end pair names with recipes, which are functions without arguments that run
 * only when called.
 */
#include "bake/craft/models/parts.h"

namespace vornly::bake::craft {
namespace {

Form StoneRing(int count, float radius, Vec3 size) {
  Form ring;
  // The stone moves out first and turns about the centre afterwards, so nine stones stand 40
  // degrees apart. In the other order they would spin on the spot and pile up in one place.
  for (int i = 0; i < count; ++i)
    ring += Stone(size, i, 1).Move(kForward * radius).Turn({0, 360.f * i / count, 0});
  return ring;
}

Prop Campfire() {
  // Fuel and flame are parts of their own, so they can be told apart from the ring of stones. One
  // leaning log, repeated around the centre, makes the stack of four.
  return Prop(StoneRing(9, 0.6f, {0.44f, 0.3f, 0.32f}) + Disc(0.56f, 0.03f, 0x4A403C))
      .AddPart("Fuel", kZero, Log(0.085f, 0.62f, 5).Turn({0, 0, 42}).Move({-0.2f, 0.24f, 0}).Around(4))
      .AddPart("Flame", kZero, Flame(0.27f, 0.95f).Move(kUp * 0.1f), kGlowing);
}

// The flame starts at 1.55, just under the bowl's rim at 1.59, so that its base is hidden. It is
// added without a name, unlike the campfire's.
Prop TorchPost() {
  return Prop(StoneRing(3, 0.15f, Vec3{0.26f}) + Rod(kZero, kUp * 1.4f, 0.06f, kWood, 6) +
              Bowl(0.24f, 0.24f, kClay, kInk).Move(kUp * 1.35f))
      .Add(Flame(0.16f, 0.45f).Move(kUp * 1.55f), kGlowing);
}

Prop Tent() {
  Form tent;
  // Five slices, 0.4 deep and centred from -0.8 to 0.8, fill the length from -1 to 1 without gaps.
  // Even ones are orange, so both ends match. The point at (0.5, 0.8) lies inside the straight
  // line from foot to ridge, which makes the cloth sag.
  for (int stripe = 0; stripe < 5; ++stripe) {
    tent += Extrusion({{-1.15f, 0}, {1.15f, 0}, {0.5f, 0.8f}, {0, 1.65f}, {-0.5f, 0.8f}}, 0.4f)
                .Crease(30)
                .Move(kForward * (0.4f * stripe - 0.8f))
                .Paint(stripe % 2 ? kCream : kOrange);
  }
  // With its mirror image this forms a cross: the rod passes x = 0 at a height of about 1.65,
  // right at the tent's peak. Around(2) repeats it at the back.
  const Form pole = Rod({-0.12f, 1.45f, 1.02f}, {0.16f, 1.92f, 1.02f}, 0.04f, kWood).Pair();
  // The doorway stands 0.01 in front of the cloth, so the two surfaces don't coincide.
  return Prop(tent + Sheet({{-0.52f, 0}, {0.52f, 0}, {0, 1.25f}}).Move(kForward * 1.01f).Paint(0x5A3020) +
              pole.Around(2) + Rod({0, 1.68f, -1.15f}, {0, 1.68f, 1.15f}, 0.045f, kWood) +
              Block({0, 0, 1.2f}, {0.8f, 0.04f, 0.5f}, kWater))
      .Shade(0.3f);
}

Prop Chest(uint32_t boards, uint32_t bands) {
  // Makes half a barrel: a lying rod is flattened to 0.7 of its height, and whatever is below its
  // middle is pressed flat and raised to 0.5, the top of the box. A radius of 0.38 peaks at 0.766,
  // and the bands' 0.41 at 0.787, so the bands stand out from the boards.
  const auto arch = [](float radius, float length) {
    return Rod(-kRight * length / 2.f, kRight * length / 2.f, radius, 0, 10)
        .Scale({1, 0.7f, 1})
        .Warp([](Vec3 p) {
          return Vec3{p.x, std::max(p.y, 0.f) + 0.5f, p.z};
        });
  };
  // The dark slab ends at 0.505, slightly above the boards, and passes for the inside once the lid
  // is open.
  const Form box = Block(kZero, {1.1f, 0.5f, 0.72f}, boards, 0.03f) +
                   Block({0.36f, 0, 0}, {0.12f, 0.495f, 0.76f}, bands).Pair() +
                   Block(kUp * 0.49f, {0.95f, 0.015f, 0.58f}, 0x4A3020);
  const Form lid = arch(0.38f, 1.12f).Paint(boards) +
                   arch(0.41f, 0.12f).Move(kRight * 0.36f).Pair().Paint(bands) +
                   Block({0, 0.4f, 0.39f}, {0.16f, 0.2f, 0.06f}, kGold);
  // The lid's pivot is the top back edge of the box, which is 0.5 high and 0.72 deep. Changing
  // either size means moving the pivot too.
  return Prop(box).AddPart("Lid", {0, 0.5f, -0.36f}, lid).Shade(0.25f);
}

Prop Workbench() {
  const Form legs = Block({0.65f, 0, 0.28f}, {0.14f, 0.65f, 0.14f}, kBark).Pair();
  const Form anvil =
      Extrusion({{-0.16f, 0}, {0.16f, 0}, {0.08f, 0.12f}, {0.34f, 0.28f}, {-0.22f, 0.28f}, {-0.08f, 0.12f}},
                0.2f)
          .Crease(20)
          .Paint(0x5F6B80, kIron);
  const Form hammer = Rod({0, 0.04f, -0.2f}, {0, 0.04f, 0.25f}, 0.03f, kRed) +
                      Block(-kForward * 0.2f, {0.26f, 0.12f, 0.12f}, kIron);
  // The top spans 0.62 to 0.77, so the anvil and the hammer rest at 0.77. The legs reach 0.65 and
  // sink a little into it. The hammer turns before it moves, and so turns about its own middle.
  return Prop(legs.Around(2) + Block(kUp * 0.62f, {1.7f, 0.15f, 0.9f}, 0xDDAE6E, 0.03f) +
              Log(0.12f, 1.1f).Move(kUp * 0.12f) + anvil.Move({0.35f, 0.77f, -0.05f}) +
              hammer.Turn({0, 30, 0}).Move({-0.42f, 0.77f, 0.05f}))
      .Shade(0.35f);
}

Prop CookingPot() {
  const Form belly =
      Lathe({{0.25f, 0.22f}, {0.5f, 0.42f}, {0.52f, 0.65f}, {0.42f, 0.85f}}).Paint(0xA8502C, 0xE08858);
  // The soup lies at 0.86, a hair above the end of the belly at 0.85, and the hoop hides the seam.
  // The spoon starts at 0.8, below the surface.
  return StoneRing(4, 0.32f, {0.36f, 0.42f, 0.34f}) + belly + Hoop(0.44f, 0.06f, 0xE8956A).Move(kUp * 0.86f) +
         Disc(0.42f, 0.86f, 0xF2B03A) + Hoop(0.1f, 0.03f, kInk, 6).Move({0.56f, 0.7f, 0}).Pair() +
         Rod({0.1f, 0.8f, 0}, {0.4f, 1.3f, -0.15f}, 0.035f, kPaleWood);
}

Prop Furnace() {
  const Form dome = Lathe({{0.8f, 0}, {0.8f, 0.55f}, {0.6f, 1.05f}, {0.28f, 1.3f}, {0.25f, 1.75f}})
                        .Paint(0xB85F38, 0xE8956A)
                        .Mottle(0.07f, 0.4f);
  const Outline arch{{-1, 0}, {1, 0}, {1, 1}, {0.55f, 1.6f}, {-0.55f, 1.6f}, {-1, 1}};
  // Frame, mouth and glow share one outline and are layered by depth. The frame's front is at 0.63
  // + 0.6 * 0.45 = 0.90, the mouth is at 0.905, and the glow at 0.915. Moving one means moving the
  // others. The glow is a part of its own, and the dark mouth is what shows without it.
  const Form mouth = Sheet(arch).Scale(0.29f).Move({0, 0.14f, 0.905f});
  return Prop(dome + StoneRing(9, 0.76f, {0.5f, 0.32f, 0.3f}).Turn({0, 20, 0}) +
              Hoop(0.27f, 0.07f, 0x8F8F98, 8).Move(kUp * 1.75f) + Disc(0.24f, 1.76f, kInk) +
              Extrusion(arch, 1.2f, 0.08f).Scale(0.45f).Move({0, 0.02f, 0.63f}).Paint(0x8F8F98, 0xCBC7C0) +
              mouth.Paint(kInk))
      .AddPart("Glow", kZero, mouth.Move(kForward * 0.01f).Paint(0xFFE04A, 0xFF5A1E), kGlowing);
}

Prop Wall() {
  Form wall;
  for (int row = 0; row < 3; ++row) {
    // `split` is where the two blocks of a row meet. At -0.3 they are 0.7 and 1.3 wide, and at 0.4
    // they are 1.4 and 0.6. A row thus always spans -1 to 1, while the joints don't line up from
    // row to row.
    const float split = row % 2 ? 0.4f : -0.3f, y = 0.42f * row;
    wall += Block({(split - 1) / 2, y, 0}, {split + 1, 0.42f, 0.55f}, row % 2 ? 0xB5B2B0 : 0x9C9AA2, 0.06f) +
            Block({(split + 1) / 2, y, 0}, {1 - split, 0.42f, 0.55f}, row % 2 ? 0xA5A3A8 : 0xC4C0BA, 0.06f);
  }
  return wall.Above(0);
}

Prop Fence() {
  const Form post = Lathe({{0.09f, 0}, {0.09f, 0.9f}, {0, 1.05f}}, 5).Paint(kBark, 0xD9A868).Above(0);
  // Posts stand at -0.85, 0 and 0.85, but the rails run the full width from -1 to 1, so that
  // panels set side by side join up. The rails slope slightly, for a handmade look.
  return post.Move(kRight * 0.85f).Pair() + post + Rod({-1, 0.35f, 0.09f}, {1, 0.38f, 0.09f}, 0.06f, kWood) +
         Rod({-1, 0.74f, 0.09f}, {1, 0.7f, 0.09f}, 0.06f, kWood);
}

Prop Well() {
  const Form slope = Box({1.5f, 0.07f, 0.62f}).Turn({35, 0, 0}).Move({0, 1.78f, 0.24f}).Paint(kRed);
  // The outline climbs the outside, crosses the rim at 0.55 and goes down the inside to 0.2, which
  // gives the wall its thickness. One slope of the roof is modelled, and Around(2) supplies the
  // other.
  Prop well(Lathe({{0.72f, 0}, {0.7f, 0.55f}, {0.52f, 0.55f}, {0.5f, 0.2f}})
                .Paint(0x8F8F98, 0xCBC7C0)
                .Mottle(0.1f, 0.3f) +
            Hoop(0.62f, 0.13f, 0xC4C0BA).Move(kUp * 0.55f) +
            Rod({0.62f, 0.5f, 0}, {0.62f, 1.9f, 0}, 0.06f, kWood).Pair() +
            Log(0.07f, 1.5f, 5).Move(kUp * 1.35f) + slope.Around(2) +
            Rod(kUp * 1.05f, kUp * 1.35f, 0.015f, kTwine, 3) +
            Bowl(0.16f, 0.22f, kWood, kWater).Move(kUp * 0.85f));
  // Stock0, Stock1 and Stock2 are water at 0.3, 0.4 and 0.5, below the rim. The discs are slightly
  // wider than the shaft, so their edges disappear into the wall.
  for (int level = 0; level < 3; ++level)
    well.AddPart("Stock" + std::to_string(level), kZero, Disc(0.53f, 0.3f + 0.1f * level, kWater));
  return well.Shade(0.3f);
}

Prop GardenBed() {
  // One log at the front edge is repeated on the four sides. At 2.1 it is longer than the bed's 2,
  // so the corners overlap.
  return Log(0.1f, 2.1f, 5).Move({0, 0.05f, 1}).Around(4) + Block(kZero, {2, 0.02f, 2}, kEarth);
}

Prop Lure() {
  return Bowl(0.4f, 0.26f, kStraw, kLeafLight) + Hoop(0.38f, 0.04f, kWood).Move(kUp * 0.26f) +
         Carrot().Turn({35, 0, 0}).Move({0, 0.45f, 0.2f}).Around(3);
}

Prop Scarecrow() {
  const Form straw = Cone(0.12f, 0.26f, 5).Turn({0, 0, 90}).Move({0.85f, 1.2f, 0}).Paint(kStraw);
  const Form face = Ball({0.11f, 1.62f, 0.27f}, Vec3{0.05f}, kInk).Pair() +
                    Ball({0, 1.49f, 0.28f}, {0.11f, 0.035f, 0.04f}, kInk);
  // The pumpkin sits at 1.35, just above the shirt's end at 1.33, and the post stops at 1.3 inside
  // the shirt. The sleeves are a single rod through the body.
  return Rod(kZero, kUp * 1.3f, 0.05f, kBark) +
         Lathe({{0.3f, 0.6f}, {0.2f, 1.33f}}, 7).Scale({1, 1, 0.7f}).Paint(0x3D7FD0, 0x6AB0F0) +
         Rod({-0.62f, 1.2f, 0}, {0.62f, 1.2f, 0}, 0.11f, 0x5AA0E8, 6) + straw.Pair() +
         Pumpkin(0.29f).Move(kUp * 1.35f) + face +
         Lathe({{0.42f, 0}, {0.2f, 0.07f}, {0, 0.36f}}, 8)
             .Turn({-16, 0, 8})
             .Move({0, 1.74f, -0.05f})
             .Paint(kStraw);
}

}  // namespace

PropRecipes Camp() {
  // Recipes take no arguments, so the lambdas fix the colours with which one chest model also
  // serves as the treasure.
  return {{"campfire", Campfire},
          {"torch_post", TorchPost},
          {"tent", Tent},
          {"chest", [] { return Chest(kWood, 0x6F7A8C); }},
          {"treasure", [] { return Chest(0xC8402F, kGold); }},
          {"workbench", Workbench},
          {"pot", CookingPot},
          {"furnace", Furnace},
          {"wall", Wall}};
}

PropRecipes Farm() {
  // The trap holds both of its states in the same place, as the parts "Set" and "Sprung", which
  // differ only in the angle given to Snare.
  return {
      {"soil", GardenBed},
      {"fence", Fence},
      {"well", Well},
      {"trap",
       [] { return Prop().AddPart("Set", kZero, Snare(0)).AddPart("Sprung", kZero, Snare(80)).Shade(0); }},
      {"lure", Lure},
      {"scarecrow", Scarecrow}};
}

}  // namespace vornly::bake::craft
