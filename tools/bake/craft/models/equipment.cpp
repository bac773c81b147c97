/*
 * Builds hand tools and wearables from simple solids and hands them out as two tables that pair a
 * name with a function making the prop. Small local helpers return a Form, plus joins Forms
 * together, and the sum becomes a Prop. A piece that needs its own finish, such as a glowing
 * flame, goes in through Add instead. Positions are plain numbers with no link between pieces, so
 * neighbours meet only because their ranges overlap, and moving one piece means checking the next.
 */
#include "bake/craft/models/parts.h"

namespace vornly::bake::craft {
namespace {

Form Shaft(float from, float to) { return Rod(kUp * from, kUp * to, 0.04f, kWood, 6); }
// Covers 0.05 either side of the given height. Its radius of 0.06 against the shaft's 0.04 keeps
// it outside the wood.
Form Binding(float height, uint32_t color = kTwine) {
  return Rod(kUp * (height - 0.05f), kUp * (height + 0.05f), 0.06f, color, 6);
}

/// The outline is in z and y.
Form Head(const Outline& outline, float thickness, bool iron) {
  // The bevel follows the thickness, so 0.11 gives 0.033. The quarter turn about the up axis
  // swings the outline's first coordinate from x to z, which is why callers write their outlines
  // as z and y.
  const Form head = Extrusion(outline, thickness, thickness * 0.3f).Crease(20).Turn({0, -90, 0});
  return iron ? head.Paint(0xA9C0D6, 0xF0F8FF) : head.Paint(0x767684, 0xA9A6A8);
}

Prop Axe(bool iron) {
  const Outline stone{{-0.12f, 0.42f}, {0.1f, 0.4f},   {0.28f, 0.34f},
                      {0.33f, 0.5f},   {0.28f, 0.65f}, {-0.12f, 0.58f}};
  const Outline forged{{-0.1f, 0.44f}, {0.12f, 0.43f}, {0.28f, 0.26f}, {0.38f, 0.5f},
                       {0.3f, 0.72f},  {0.12f, 0.58f}, {-0.1f, 0.58f}};
  // The stone head is lashed on at 0.5, inside its own span of the shaft, and the lashing is
  // stretched in x from 0.06 to 0.072 to get round the head. The iron version has no lashing there
  // and wears a red grip around height 0 instead.
  return Shaft(-0.15f, 0.68f) + Head(iron ? forged : stone, 0.11f, iron) +
         (iron ? Binding(0, kRed) : Binding(0.5f).Scale({1.2f, 1, 1}));
}

Prop Pickaxe(bool iron) {
  const Outline pick{{-0.4f, 0.44f}, {-0.15f, 0.52f}, {0.15f, 0.52f}, {0.4f, 0.44f},
                     {0.2f, 0.64f},  {0, 0.68f},      {-0.2f, 0.64f}};
  return Shaft(-0.15f, 0.72f) + Head(pick, 0.1f, iron) +
         (iron ? Binding(0, kRed) : Binding(0.58f).Scale({1.2f, 1, 1}));
}

// Makes a blade that is widest at 0.6 of its length and narrows to 0.6 of that width at the base.
// For the sword, from 0.16 with length 0.75 and half width 0.1, the base is 0.06 to each side, the
// widest part sits at 0.61 and the tip at 0.91.
Form Point(float from, float length, float half_width, bool iron) {
  return Head({{-half_width * 0.6f, from},
               {half_width * 0.6f, from},
               {half_width, from + length * 0.6f},
               {0, from + length},
               {-half_width, from + length * 0.6f}},
              0.05f, iron);
}

Prop Sword() {
  // The guard reaches from 0.1 to 0.17, so it hides the start of the blade at 0.16 and the end of
  // the grip at 0.12.
  return Rod(-kUp * 0.12f, kUp * 0.12f, 0.04f, kRed) + Ball(-kUp * 0.14f, Vec3{0.06f}, kGold) +
         Block(kUp * 0.1f, {0.08f, 0.07f, 0.34f}, kGold, 0.02f) + Point(0.16f, 0.75f, 0.1f, true);
}

Prop Shovel() {
  // The shaft ends at 0.5 and the blade starts at 0.48, while the binding from 0.4 to 0.5 covers
  // the joint.
  return Shaft(-0.22f, 0.5f) + Rod({0, -0.22f, -0.11f}, {0, -0.22f, 0.11f}, 0.04f, kBark) + Binding(0.45f) +
         Head({{-0.17f, 0.48f}, {0.17f, 0.48f}, {0.16f, 0.72f}, {0, 0.86f}, {-0.16f, 0.72f}}, 0.05f, false);
}

Prop Torch() {
  // The flame's foot is 0.066 wide in radius, so it fits within the 0.1 mouth of the wrapped head
  // at the same height. It is added separately because the glow must not spread to the wood.
  return Prop(Shaft(-0.15f, 0.4f) + Lathe({{0.05f, 0.32f}, {0.1f, 0.5f}}, 6).Paint(kTwine))
      .Add(Flame(0.11f, 0.3f).Move(kUp * 0.5f), kGlowing);
}

Prop Lantern() {
  // Around binds tighter than plus, so only the upright bar is repeated, not the base or the roof.
  // The bars' inner side lies at 0.112, just outside the glass of radius 0.11.
  const Form frame = Cylinder(0.15f, 0.05f, 6).Move(kUp * 0.2f) + Cone(0.18f, 0.14f, 6).Move(kUp * 0.5f) +
                     Rod({0, 0.2f, 0.13f}, {0, 0.52f, 0.13f}, 0.018f, kGold, 4).Around(6);
  return Prop(Shaft(-0.12f, 0.2f) + frame.Paint(kGold))
      .Add(Cylinder(0.11f, 0.26f, 6).Move(kUp * 0.25f).Paint(0xB8F0FF, 0xFFFFFF), kGlowing);
}

Prop FishingRod() {
  // Each path point is a position followed by a radius, so the rod thins from 0.04 to 0.02. The
  // line starts at the last of these points; if the tip moves, the line and the float must follow.
  return Tube({{0, -0.15f, 0, 0.04f}, {0, 0.6f, 0.03f, 0.03f}, {0, 1.1f, 0.25f, 0.02f}}, 5).Paint(kWood) +
         Binding(0.1f, kWater) + Rod({0, 1.1f, 0.25f}, {0, 0.7f, 0.48f}, 0.01f, kCream, 3) +
         Ball({0, 0.68f, 0.49f}, Vec3{0.075f}, kRed);
}

Prop WateringCan(uint32_t paint, uint32_t inside) {
  const Form can =
      Lathe({{0.19f, 0}, {0.16f, 0.32f}}, 9).Paint(paint) + Disc(0.13f, 0.325f, inside, 9) +
      Rod({0, 0.06f, 0.14f}, {0, 0.32f, 0.38f}, 0.035f, paint) +
      Lathe({{0.03f, 0}, {0.09f, 0.08f}}, 6).Turn({45, 0, 0}).Move({0, 0.3f, 0.36f}).Paint(kGold) +
      Hoop(0.11f, 0.028f, paint, 7).Turn({0, 0, 90}).Move({0, 0.18f, -0.2f});
  // The can is modelled standing on height 0 and shifted as a whole at the end, which brings the
  // middle of the handle to height 0 and 0.1 forward.
  return can.Move({0, -0.18f, 0.3f});
}

Prop Bow() {
  const Form limb =
      Tube({{0, 0, 0, 0.045f}, {0, 0.28f, -0.05f, 0.04f}, {0, 0.52f, -0.24f, 0.025f}}, 5).Paint(kWood);
  // The lower limb is the upper one mirrored by a negative y scale. The string ends at 0.5 and
  // -0.23, just short of the limb tips at 0.52 and -0.24, so a change to the curve needs a change
  // here.
  return limb + limb.Scale({1, -1, 1}) + Binding(0, kRed) +
         Rod({0, -0.5f, -0.23f}, {0, 0.5f, -0.23f}, 0.012f, kCream, 3);
}

Prop Arrow() {
  // The inner edge lies on x = 0, the axis of the arrow, so the four copies meet inside the shaft
  // and leave no gap.
  const Form vane = Extrusion({{0, -0.36f}, {0.1f, -0.42f}, {0.1f, -0.24f}, {0, -0.16f}}, 0.015f).Paint(kRed);
  return Rod(-kUp * 0.4f, kUp * 0.3f, 0.022f, kWood, 4) + vane.Around(4) + Point(0.24f, 0.2f, 0.07f, false);
}

Form Dome(float radius, float height) {
  return Lathe({{radius, 0}, {radius * 0.9f, height * 0.5f}, {radius * 0.55f, height * 0.88f}, {0, height}},
               12);
}

Prop StrawHat() {
  // The band is wider than the dome at the same height, 0.275 against at most 0.26, or it would
  // vanish inside the crown of the hat.
  return Lathe({{0.48f, -0.11f}, {0.25f, -0.04f}}, 12).Paint(kStraw) +
         Dome(0.26f, 0.24f).Move(-kUp * 0.06f).Paint(0xE8B848, 0xFFE08A) +
         Lathe({{0.275f, -0.05f}, {0.26f, 0.03f}}, 12).Paint(kRed);
}

Prop WoollyHat() {
  return Dome(0.3f, 0.3f).Move(-kUp * 0.12f).Paint(0x3D8FE0, 0x6AB8F5) +
         Hoop(0.29f, 0.06f, kCream).Move(-kUp * 0.11f) + Ball(kUp * 0.23f, Vec3{0.09f}, kCream);
}

Prop Helmet() {
  // The last radius is 0, which closes the horn to a point.
  const Form horn =
      Tube({{0.25f, -0.02f, 0, 0.07f}, {0.4f, 0.06f, 0, 0.055f}, {0.43f, 0.24f, 0, 0}}, 5).Paint(kCream);
  return Prop(Dome(0.32f, 0.3f).Move(-kUp * 0.14f).Paint(kIron, kSteel), kShiny)
      .Add(Hoop(0.32f, 0.04f, kLeather).Move(-kUp * 0.13f) + horn.Pair());
}

Prop Crown() {
  const Form point = Cone(0.09f, 0.18f, 4).Move({0, 0.06f, 0.17f}).Paint(kGold) +
                     Ball({0, 0.25f, 0.17f}, Vec3{0.035f}, kCream) +
                     Ball({0, 0.01f, 0.22f}, Vec3{0.04f}, 0x7A5CE0);
  return {Lathe({{0.21f, -0.05f}, {0.24f, 0.07f}}).Paint(0xE89410, kGold) +
              Dome(0.16f, 0.09f).Move(kUp * 0.07f).Paint(kRed) + point.Around(5),
          kShiny};
}

Form Tunic() {
  // Flattens the body to 0.92 in depth. Trim that has to hug it low down, such as the hem and the
  // belt, takes the same scale.
  return Lathe({{0.29f, -0.3f}, {0.28f, -0.12f}, {0.225f, 0.06f}, {0.15f, 0.16f}}).Scale({1, 1, 0.92f});
}

Prop Coat() {
  return Tunic().Paint(0xC8402F, 0xF0604A) +
         Hoop(0.28f, 0.045f, kCream).Scale({1, 1, 0.92f}).Move(-kUp * 0.3f) +
         Hoop(0.18f, 0.055f, kCream).Move(kUp * 0.13f) + Ball({0, -0.02f, 0.23f}, Vec3{0.03f}, kGold) +
         Ball({0, -0.15f, 0.26f}, Vec3{0.03f}, kGold) +
         Rod({0.15f, 0.07f, 0}, {0.3f, -0.04f, 0}, 0.09f, 0xE8553F, 6).Pair();
}

Prop Armor() {
  return Prop(Tunic().Paint(kIron, kSteel) + Ball({0.22f, 0.08f, 0}, {0.13f, 0.09f, 0.12f}, kSteel).Pair(),
              kShiny)
      .Add(Hoop(0.285f, 0.035f, kLeather).Scale({1, 1, 0.92f}).Move(-kUp * 0.22f) +
           Extrusion(StarOutline(5, 0.5f), 0.4f)
               .Scale(0.09f)
               .Turn({-16, 0, 0})
               .Move({0, -0.03f, 0.235f})
               .Paint(kGold));
}

Prop Boots() {
  const Form boot = Ball({0, -0.025f, 0.05f}, {0.115f, 0.085f, 0.165f}, kLeather, 2) +
                    Rod(-kUp * 0.04f, kUp * 0.1f, 0.1f, kLeather, 7) +
                    Hoop(0.1f, 0.03f, kStraw, 7).Move(kUp * 0.1f);
  const Vec3 ankle{0.14f, 0, 0};
  // Each boot is a named part of its own. The same ankle offset goes into the form and into the
  // vector beside it, so the two have to change together.
  return Prop().AddPart("Left", -ankle, boot.Move(-ankle)).AddPart("Right", ankle, boot.Move(ankle));
}

Prop Backpack() {
  return Block({0, -0.22f, -0.11f}, {0.42f, 0.42f, 0.24f}, 0x4FA85A, 0.06f) +
         Block({0, 0.04f, -0.12f}, {0.45f, 0.18f, 0.28f}, kLeather, 0.05f) +
         Block({0, -0.17f, -0.24f}, {0.26f, 0.16f, 0.08f}, 0x7CC870, 0.02f) +
         Ball({0, 0.06f, -0.26f}, Vec3{0.04f}, kGold);
}

}  // namespace

PropRecipes Tools() {
  // Recipes without parameters are listed directly, while the others need a lambda to fix their
  // arguments. Nothing is built until an entry is called.
  return {
      {"axe", [] { return Axe(false); }},
      {"iron_axe", [] { return Axe(true); }},
      {"pickaxe", [] { return Pickaxe(false); }},
      {"iron_pickaxe", [] { return Pickaxe(true); }},
      {"knife", [] { return Shaft(-0.12f, 0.1f) + Binding(0.1f) + Point(0.14f, 0.36f, 0.085f, false); }},
      {"spear", [] { return Shaft(-0.35f, 0.8f) + Binding(0.76f, kRed) + Point(0.8f, 0.34f, 0.1f, false); }},
      {"sword", Sword},
      {"shovel", Shovel},
      {"torch", Torch},
      {"lantern", Lantern},
      {"fishing_rod", FishingRod},
      {"watering_can", [] { return WateringCan(0x4FB870, kWater); }},
      {"empty_can", [] { return WateringCan(0x9AB8A4, kInk); }},
      {"bow", Bow},
      {"arrow", Arrow}};
}

PropRecipes Clothes() {
  return {{"straw_hat", StrawHat}, {"woolly_hat", WoollyHat}, {"helmet", Helmet}, {"crown", Crown},
          {"coat", Coat},          {"armor", Armor},          {"boots", Boots},   {"backpack", Backpack}};
}

}  // namespace vornly::bake::craft
