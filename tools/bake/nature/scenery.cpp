/*
 * Builds small outdoor models from code and registers each under a "Nature/" name. A builder
 * shapes simple forms around the origin with y up, paints and places them by chained calls, adds
 * them into one form and returns it as a prop. The chained calls apply in order, so a turn before
 * a move pivots on the part's own origin, and one after it swings the part round the model.
 * AddSceneryJobs hands the builders over uncalled, with each flower's colours and petal count
 * bound in a lambda.
 */
#include "bake/nature/nature.h"
#include "bake/props/natural.h"
#include "bake/props/prop.h"
#include "engine/core/random.h"

namespace vornly::bake {
namespace {

const Prop::Material kPlant{.name = "Plant", .sway = 0.1f};
constexpr Vec3 kFarBelow{0, -100, 0};  // normals puffed from here point up, so a plant is lit like the ground

Form Blade(float width, float height, float lean) {
  return Sheet({{-width / 2, 0}, {width / 2, 0}, {0, height}}).Turn({lean, 0, 0});
}

Prop Grass() {
  // The fixed seed gives the same tuft on every bake. Height is drawn before lean for each blade,
  // so another draw in between would reshape all the blades after it.
  Random random(3);
  Form tuft;
  for (int i = 0; i < 7; ++i) {
    const float height = random.Range(0.28f, 0.5f), lean = random.Range(8.f, 32.f);
    // Steps of 137.5 degrees keep blades from lining up: the first four face 0, 137.5, 275 and
    // 52.5. The small z offset comes before the turn, so it spreads the roots into a ring.
    tuft += Blade(0.12f, height, lean).Move({0, -0.02f, 0.06f}).Turn({0, i * 137.5f, 0});
  }
  return Prop(tuft.Paint(0x62B246, 0xB4E468).Puff(kFarBelow, 1).TwoSided(), kPlant).Shade(0);
}

Prop Flower(uint32_t petals, uint32_t heart, int count) {
  // More petals make each one narrower: 5 give 0.066 and 7 give about 0.047.
  const float width = 0.33f / count;
  const Form petal =
      Sheet({{0, 0}, {width, 0.13f}, {width * 0.5f, 0.18f}, {-width * 0.5f, 0.18f}, {-width, 0.13f}})
          .Paint([=](Vec3 p, Vec3, Color) {
            // This runs before the petal is tilted, so p.y still measures along its length. The
            // blend starts half way at the base and reaches the full petal colour at 0.125, just
            // short of the widest point.
            return Lerp(Color::Hex(heart), Color::Hex(petals), 0.5f + 4 * p.y);
          })
          .Turn({-75, 0, 0});
  const Form head =
      petal.Around(count).TwoSided() + Cone(0.055f, 0.04f, 6).Above(0).Move({0, 0.012f, 0}).Paint(heart);
  const Form stem =
      Tube({{0, -0.02f, 0, 0.018f}, {0, 0.435f, 0.02f, 0.012f}}, 3).Paint(0x4FA040, 0x7CC850).Above(0);
  // The shift by kUp comes before the scale, so it shrinks to 0.13 too, and the leaf then turns
  // about the stem rather than about its own middle.
  const Form leaf =
      Sheet(LeafOutline(4, 0.4f)).Move(kUp).Scale(0.13f).Turn({45, 70, 0}).Paint(0x5AAE44, 0x92D45A);
  const Form flower = stem + leaf.Around(2).TwoSided() + head.Turn({38, 0, 0}).Move({0, 0.45f, 0.035f});
  return Prop(flower.Puff(kFarBelow, 0.8f), kPlant).Shade(0);
}

Prop Mushroom() {
  Form mushroom = Lathe({{0.1f, 0}, {0.115f, 0.08f}, {0.075f, 0.3f}}, 7).Paint(0xF0DDBA, 0xFFF6E5).Above(0);
  mushroom += Lathe({{0.24f, 0.26f}, {0.29f, 0.31f}, {0.23f, 0.43f}, {0.12f, 0.505f}, {0, 0.525f}})
                  .Paint(0xD93A32, 0xFF6A4D);
  const Form spot =
      Lathe({{0.05f, -0.012f}, {0, 0.016f}}, 6).Above(-0.012f).Puff(kFarBelow, 1).Paint(0xFFF6E5);
  mushroom += spot.Turn({58, 0, 0}).Move({0, 0.385f, 0.255f}).Around(5);
  // The upper spots turn by 36 degrees, half the 72 between the five lower ones, so that the two
  // rows don't line up.
  mushroom += spot.Scale(0.85f).Turn({30, 0, 0}).Move({0, 0.49f, 0.16f}).Around(3).Turn({0, 36, 0});
  return Prop(mushroom).Shade(0.35f);
}

Prop Boulder() {
  return Stone({1.7f, 1.25f, 1.5f}, 4, 3) + Stone({0.7f, 0.5f, 0.65f}, 9, 2).Move({0.85f, 0, 0.45f});
}

Prop FlatRock() { return Stone({1.6f, 0.5f, 1.2f}, 12, 2).Dust(0x9CC46A, 0.45f); }

Prop Pebbles() {
  return Stone({0.36f, 0.2f, 0.3f}, 1, 1) + Stone({0.22f, 0.14f, 0.2f}, 2, 1).Move({0.3f, 0, 0.12f}) +
         Stone({0.16f, 0.1f, 0.17f}, 3, 1).Move({-0.12f, 0, 0.28f});
}

/// 2.4 long in x; copies set end to end join up.
Prop Fence() {
  const Form picket =
      Extrusion({{-0.16f, -0.2f}, {0.16f, -0.2f}, {0.16f, 1.05f}, {0, 1.25f}, {-0.16f, 1.05f}}, 0.09f);
  const Form rail = Box({2.4f, 0.15f, 0.08f}).Paint(0xD9BE94);
  Form fence = rail.Move({0, 0.28f, -0.08f}) + rail.Move({0, 0.75f, -0.08f});
  for (int i = 0; i < 4; ++i) {
    // Pickets stand at x -0.9, -0.3, 0.3 and 0.9. The 0.3 left at each end keeps the 0.6 spacing
    // across a join. The tilts of -2, 0, 2 and -2 degrees and the alternate drop of 0.06 make it
    // look handmade.
    fence += picket.Crease(30)
                 .Paint(0xEBD5B0, 0xFFF8E8)
                 .Turn({0, 0, i % 3 * 2 - 2})
                 .Move({0.6f * i - 0.9f, i % 2 * -0.06f, 0});
  }
  return Prop(fence).Shade(0.3f);
}

Prop Cloud() {
  Form cloud;
  for (Vec4 ball : {Vec4{0, 0.7f, 0, 2.1f},
                    {2.2f, 0.2f, 0.3f, 1.5f},
                    {-2.1f, 0.3f, -0.2f, 1.6f},
                    {3.6f, -0.1f, 0, 0.95f},
                    {-3.6f, -0.1f, 0.1f, 1}}) {
    cloud += Sphere(ball.w, ball.w > 1.2f ? 3 : 2).Move(ball);
  }
  const auto flat_below = [](Vec3 p) {
    // Depth below -0.3 is cut to 35 percent: the big ball's lowest point, at 0.7 - 2.1 = -1.4,
    // rises to -0.685. The two branches meet at -0.3, so no step shows.
    return Vec3{p.x, p.y < -0.3f ? -0.3f + (p.y + 0.3f) * 0.35f : p.y, p.z};
  };
  // Lit, its shaded side would look like stone, so the shade is painted on.
  const auto shade = [](Vec3, Vec3 normal, Color) {
    return Lerp(Color::Hex(0xC9DBF2), kWhite, 0.65f + 0.6f * normal.y);
  };
  return {cloud.Warp(flat_below).Paint(shade), kGlowing};
}

}  // namespace

void AddSceneryJobs(Jobs& jobs) {
  AddPropJobs(jobs, "tools/bake/nature/scenery.cpp",
              {{"Nature/Grass", Grass},
               {"Nature/FlowerWhite", [] { return Flower(0xFFFFFF, 0xFFC72E, 7); }},
               {"Nature/FlowerYellow", [] { return Flower(0xFFD93B, 0xF08A24, 6); }},
               {"Nature/FlowerPink", [] { return Flower(0xFF8FBF, 0xFFE680, 5); }},
               {"Nature/FlowerBlue", [] { return Flower(0x7FA8FF, 0xFFF3B0, 5); }},
               {"Nature/FlowerRed", [] { return Flower(0xF5483F, 0x5A3028, 5); }},
               {"Nature/Mushroom", Mushroom},
               {"Nature/Rock", Boulder},
               {"Nature/RockFlat", FlatRock},
               {"Nature/Pebbles", Pebbles},
               {"Nature/Fence", Fence},
               {"Nature/Cloud", Cloud}});
}

}  // namespace vornly::bake
