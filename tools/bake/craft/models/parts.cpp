/*
 * Supplies the shared pieces from which the craft models are put together: rods, balls, hoops and
 * blocks at the base, and leaves, bowls, vegetables and a snare built on top of them. Each
 * function returns a fresh Form and keeps no state between calls. Shapes are mostly made at the
 * origin, then scaled, turned and moved in that order, because each step also affects the offsets
 * applied before it.
 */
#include "bake/craft/models/parts.h"

#include "engine/core/random.h"

namespace vornly::bake::craft {
namespace {

// Turning each blade by this angle from the last spreads them around the middle without lining
// them up in spokes.
constexpr float kGoldenAngle = 137.5f;
constexpr Vec3 kFarBelow{0, -100, 0};  // normals puffed from here point up

}  // namespace

Form Rod(Vec3 from, Vec3 to, float radius, uint32_t color, int sides) {
  return Tube({{from, radius}, {to, radius}}, sides).Paint(color);
}

Form Ball(Vec3 middle, Vec3 radii, uint32_t color, int detail) {
  // The sphere has radius 1, so the radii are the true half sizes. Scaling must come before the
  // move, or the centre would be scaled too.
  return Sphere(1, detail).Scale(radii).Move(middle).Paint(color);
}

Form Hoop(float radius, float thickness, uint32_t color, int sides) {
  std::vector<Vec4> path;
  // Runs one step past the last side so that the path ends where it began and the ring closes.
  // Seven sides give eight points. The count must be above zero, as it divides the angle.
  for (int i = 0; i <= sides; ++i)
    path.emplace_back(Euler(0, 360.f * i / sides, 0) * kRight * radius, thickness);
  return Tube(path, 4).Crease(100).Paint(color);
}

Form Disc(float radius, float height, uint32_t color, int sides) {
  return Sheet(CircleOutline(sides)).Scale(radius).Turn({-90, 0, 0}).Move(kUp * height).Paint(color);
}

Form Block(Vec3 foot, Vec3 size, uint32_t color, float bevel) {
  return Box(size, bevel).Move(foot).Paint(color);
}

Form Log(float radius, float length, int sides) {
  // The cut faces sit 0.004 and 0.008 beyond the wood, so bark, pale wood and inner ring never
  // share a plane. They are made as level discs at half the length, then turned onto the end and
  // mirrored to the other.
  const Form end = Disc(radius * 0.8f, length / 2 + 0.004f, kPaleWood, sides) +
                   Disc(radius * 0.35f, length / 2 + 0.008f, 0xD9AE70, sides);
  return Rod(-kRight * length / 2.f, kRight * length / 2.f, radius, kBark, sides).Paint(kBark, 0xB07A48) +
         end.Turn({0, 0, 90}).Pair();
}

Form Leaf(float length, float half_width) {
  // One half is swung 22 degrees before mirroring, which folds the leaf along its midrib.
  const Form half = Sheet({{0, 0}, {half_width, length * 0.55f}, {0, length}}).Turn({0, 22, 0});
  return half.Pair().Paint(kLeafDark, kLeafLight).Puff({0, -100, -30}, 0.8f).TwoSided();
}

Form Rosette(int count, float length, float half_width, float lean) {
  return Leaf(length, half_width).Turn({lean, 0, 0}).Around(count);
}

Form Tuft(int count, float radius, float height, uint32_t root, uint32_t tip) {
  // Seeding with the count makes a tuft come out the same on every bake; a different count changes
  // the blade heights too.
  Random random(count);
  Form tuft;
  for (int i = 0; i < count; ++i) {
    // The square root spreads blades evenly over the area instead of crowding the middle. With
    // four blades the first stands at 0.35 of the radius and the last at 0.94. Outer blades also
    // lean further, up to nearly 28 degrees.
    const float out = std::sqrt((i + 0.5f) / count), tall = height * random.Range(0.7f, 1.f);
    tuft += Sheet({{-0.09f, 0}, {0.09f, 0}, {0, tall}})
                .Turn({6 + 22 * out, 0, 0})
                .Move(kForward * radius * out)
                .Turn({0, i * kGoldenAngle, 0});
  }
  return tuft.Paint(root, tip).Puff(kFarBelow, 1).TwoSided();
}

Form Blossom(float radius, uint32_t petals) {
  // The flower is built with petals of length 1 and scaled at the end, so the heart keeps its
  // proportion at any radius.
  const Form petal = Sheet({{0, 0}, {0.42f, 0.7f}, {0, 1}, {-0.42f, 0.7f}}).Turn({-78, 0, 0}).Paint(petals);
  return (petal.Around(5).TwoSided() + Cone(0.3f, 0.2f, 5).Above(0).Move(kUp * 0.06f).Paint(kGold))
      .Scale(radius);
}

Form Crystal(float radius, float height) {
  return Lathe({{radius * 0.7f, 0}, {radius, height * 0.7f}, {0, height}}, 5)
      .Crease(0)
      .Paint(0x7A5CE0, 0xB8F0FF);
}

Form Flame(float radius, float height) {
  return Lathe({{radius * 0.6f, 0}, {radius, height * 0.3f}, {0, height}}, 6).Paint(0xFFE04A, 0xFF6A1E);
}

Form Bowl(float radius, float height, uint32_t outside, uint32_t filling) {
  // The profile goes up the outside, over the rim and down the inside to 0.8 of the height. The
  // filling lies at 0.88, where the inner wall is at about 0.824 of the radius, so a disc of 0.85
  // tucks into the wall and leaves no gap.
  return Lathe({{radius * 0.5f, 0},
                {radius * 0.88f, height * 0.45f},
                {radius, height},
                {radius * 0.86f, height},
                {radius * 0.8f, height * 0.8f}})
             .Paint(outside) +
         Disc(radius * 0.85f, height * 0.88f, filling);
}

Form Pumpkin(float radius) {
  const auto ribbed = [](Vec3 p) {
    // Eight waves around the axis swell and pinch the flesh between 1.07 and 0.93. The lathe's 16
    // sides give two steps per wave, so both numbers belong together.
    const float rib = 1 + 0.07f * std::cos(8 * std::atan2(p.x, p.z));
    return Vec3{p.x * rib, p.y, p.z * rib};
  };
  const auto shade = [](Vec3 p, Vec3, Color) {
    // Uses the same wave as the ribs, which makes crests light and grooves dark. The warp scales x
    // and z alike, so the angle is still the same here.
    return Lerp(Color::Hex(0xE0621A), Color::Hex(0xFFA033), 0.5f + 0.5f * std::cos(8 * std::atan2(p.x, p.z)));
  };
  const Form flesh = Lathe({{0.6f, 0}, {1, 0.45f}, {0.98f, 0.95f}, {0.55f, 1.4f}, {0, 1.28f}}, 16);
  const Form stalk = Tube({{0, 1.2f, 0, 0.17f}, {0.03f, 1.6f, 0, 0.11f}, {0.22f, 1.75f, 0, 0.1f}}, 4);
  return (flesh.Warp(ribbed).Paint(shade) + stalk.Paint(kLeafDark)).Scale(radius);
}

Form Carrot() {
  return Lathe({{0, -0.45f}, {0.085f, -0.15f}, {0.12f, 0.04f}, {0.06f, 0.1f}}, 6).Paint(0xF07018, 0xFF9A33) +
         Rosette(4, 0.32f, 0.09f, 24).Move(kUp * 0.08f);
}

Form WheatStalk(float height) {
  return Rod(kZero, kUp * height, 0.018f, 0xD9B24A, 3).Above(0) +
         Lathe({{0, 0}, {0.07f, 0.09f}, {0, 0.34f}}, 4)
             .Crease(180)
             .Paint(0xE8AE35, 0xFFE48A)
             .Move(kUp * (height - 0.06f));
}

Form Snare(float jaws) {
  std::vector<Vec4> bow;
  Form teeth;
  for (int i = 0; i <= 6; ++i) {
    // Seven points from -90 to 90 degrees trace half a circle of radius 0.5.
    const Vec3 place = Euler(0, 30.f * i - 90, 0) * kForward * 0.5f;
    bow.emplace_back(place, 0.04f);
    // The remainder is zero at 0 and 6, so the two hinge ends stay bare and five teeth remain.
    if (i % 6) teeth += Cone(0.06f, 0.17f, 4).Move(place).Paint(kPaleWood);
  }
  // A value of 0 leaves the jaw flat and larger angles raise it. It turns about the line through
  // its ends before being lifted, so the hinge stays in place.
  const Form jaw = (Tube(bow, 4).Paint(kWood) + teeth).Turn({-jaws, 0, 0}).Move(kUp * 0.07f);
  return jaw.Around(2) + Block(kZero, {1.15f, 0.07f, 0.14f}, kBark) + Cylinder(0.18f, 0.1f, 7).Paint(kRed);
}

}  // namespace vornly::bake::craft
