/*
 * Puts together the runner's road blocks, obstacles, pickups and scenery from painted, moved
 * primitives, and adds a bake job for each. Road blocks are tiles of one length whose details
 * repeat evenly across the joint, with Verges adding the land beside them. Bars across the road
 * are made to the width of a lane, vehicles have their nose toward -z, and pickups are built
 * around the origin and marked as floating. Many sizes differ by a few hundredths so that one
 * surface stands clear of another.
 */
#include "bake/props/natural.h"
#include "bake/props/prop.h"
#include "bake/runner/runner_jobs.h"
#include "engine/core/noise.h"

namespace vornly::bake {
namespace {

// A road block is 30 long in z and stands about x = 0; its lanes lie at x = -3, 0 and 3.
constexpr float kBlock = 30;
// Measured from x = 0, so a wider road leaves a narrower strip of land.
constexpr float kVerge = 36;  // how far the land reaches to either side

/// Land to either side of a road `road` wide, tinted with soft patches.
Form Verges(float road, uint32_t low, uint32_t high, float seed) {
  // A road 11 wide leaves a strip of 30.5, centred at 5.5 + 15.25 = 20.75, which ends at 36.
  const float width = kVerge - road / 2;
  const auto color = [=](Vec3 p, Vec3) {
    return Lerp(Color::Hex(low), Color::Hex(high), 0.5f + 0.5f * Noise(Vec2(p.x, p.z) * 0.09f + seed));
  };
  const auto height = [=](Vec2 p) {
    // Level up to 4 from the middle of the road, then rising 0.06 a unit: 0.6 at x = 14, before
    // the noise bends it.
    return std::max(0.f, std::abs(p.x) - 4) * 0.06f * (1 + Noise(p * 0.1f));
  };
  Form verge = Terrain(
      {width, kBlock}, {8, 10},
      [=](Vec2 p) {
        // Terrain passes points around its own middle. This turns them into places on the block,
        // so that the slope is measured from the road: at 11 wide, the strip's inner edge of
        // -15.25 becomes 5.5.
        return height({p.x + road / 2 + width / 2, p.y});
      },
      color);
  return verge.Move({road / 2 + width / 2, -0.05f, 0}) +
         Terrain(
             {width, kBlock}, {8, 10},
             [=](Vec2 p) {
               // The same shift for the strip on the left, where x is negative. `height` takes the
               // absolute value, so both sides rise away from the road.
               return height({p.x - road / 2 - width / 2, p.y});
             },
             color)
             .Move({-road / 2 - width / 2, -0.05f, 0});
}

Prop RailBlock() {
  // A box stands on its base, so lowering this one by 0.28 leaves its top at 0.02, just above
  // zero.
  Form block = Box({11, 0.3f, kBlock}).Paint(0x9A8F84, 0xB8AC9C).Mottle(0.15f, 1.2f).Move({0, -0.28f, 0});
  const Form sleeper = Box({2.6f, 0.14f, 0.5f}).Paint(0x7A5234, 0x946640);  // unbevelled: there are many
  const Form rail = Box({0.12f, 0.16f, kBlock}).Paint(0x8D949C, 0xD5DCE2);
  for (const float lane : {-3.f, 0.f, 3.f}) {
    // Fifteen sleepers a lane, from z = -14 to 14. The gap of 1 at either end keeps the spacing of
    // 2 where two blocks meet.
    for (float z = -kBlock / 2 + 1; z < kBlock / 2; z += 2) block += sleeper.Move({lane, 0, z});
    block += rail.Move({lane - 0.72f, 0.1f, 0}) + rail.Move({lane + 0.72f, 0.1f, 0});
  }
  block += Verges(11, 0x6DB24C, 0xA6D65E, 3);
  return Prop(block).Shade(0.25f);
}

Prop ForestBlock() {
  const auto dirt = [](Vec3 p, Vec3) {
    return Lerp(Color::Hex(0xB98A57), Color::Hex(0xD9AE72),
                0.5f + 0.5f * Noise(Vec2(p.x, p.z) * 0.25f + 7.f));
  };
  // The ground is flat. Its cells are there to give the patches of colour points to vary over.
  Form block = Terrain(
                   {10, kBlock}, {6, 12}, [](Vec2) { return 0.f; }, dirt)
                   .Move({0, 0.01f, 0});
  const Form tuft = Box({0.5f, 0.12f, 0.5f}).Paint(0x7CC052);
  for (int i = 0; i < 10; ++i) {
    // Tufts stand 3 apart, with the right side half a step further on. Ten steps make 30, the
    // length of the block, so the row carries on into the next one.
    const float z = -kBlock / 2 + 1.5f + i * 3;
    block += tuft.Move({-5.1f, 0, z}) + tuft.Move({5.1f, 0, z + 1.5f});
  }
  block += Verges(10, 0x4F9A3E, 0x8CC757, 11);
  return Prop(block).Shade(0.25f);
}

Prop TownBlock() {
  Form block = Box({10, 0.3f, kBlock}).Paint(0x5E6670, 0x6F7782).Mottle(0.06f, 2).Move({0, -0.29f, 0});
  const Form dash = Box({0.16f, 0.02f, 2.4f}).Paint(0xFFF6E5);
  // Six dashes a line, from z = -13 to 12. The next block's first one falls at 17, again 5
  // further. The lines at x = -1.5 and 1.5 lie midway between lanes.
  for (float z = -kBlock / 2 + 2; z < kBlock / 2; z += 5)
    block += dash.Move({-1.5f, 0, z}) + dash.Move({1.5f, 0, z});
  const Form curb = Box({0.4f, 0.25f, kBlock}).Paint(0xC9C2B8);
  const Form walk = Box({3, 0.2f, kBlock}).Paint(0xE2D6C2, 0xEEE4D2).Mottle(0.05f, 1);
  // The pieces meet edge to edge: the road ends at 5, the curb spans 5 to 5.4 and the walk 5.4 to
  // 8.4. That is half of the 16.8 given to Verges below, so a change to one width moves the rest.
  for (const float side : {-1.f, 1.f})
    block += curb.Move({side * 5.2f, -0.05f, 0}) + walk.Move({side * 6.9f, -0.05f, 0});
  block += Verges(16.8f, 0x74B652, 0xA9D56A, 5);
  return Prop(block).Shade(0.25f);
}

Form Stripes(Vec3 size, uint32_t a, uint32_t b, int count) {
  Form bar;
  const float width = size.x / count;
  for (int i = 0; i < count; ++i)
    bar += Box({width, size.y, size.z}).Paint(i % 2 ? b : a).Move({-size.x / 2 + width * (i + 0.5f), 0, 0});
  return bar;
}

Prop Hurdle() {
  const Form leg = Box({0.16f, 0.95f, 0.16f}, 0.03f).Paint(0xE8E2D6);
  const Form foot = Box({0.2f, 0.1f, 0.9f}, 0.03f).Paint(0x6C6C78);
  // The bar spans 0.62 to 0.98, so the legs, 0.95 tall, end inside it.
  Form hurdle = Stripes({2.5f, 0.36f, 0.12f}, 0xE5534B, 0xFFF6E5, 5).Move({0, 0.62f, 0});
  for (const float x : {-1.1f, 1.1f}) hurdle += leg.Move({x, 0, 0}) + foot.Move({x, 0, 0});
  return Prop(hurdle).Shade(0.3f);
}

Prop Gate() {
  const Form post = Cylinder(0.12f, 2.6f, 8).Paint(0x6C6C78, 0x9AA0AA);
  // The bar hangs from 1.9 to 2.4 and leaves the gate open below.
  Form gate = Stripes({2.7f, 0.5f, 0.14f}, 0xFFC93C, 0x4A3426, 6).Move({0, 1.9f, 0});
  gate += post.Move({-1.35f, 0, 0}) + post.Move({1.35f, 0, 0});
  gate += Sphere(0.14f, 1).Paint(0xE5534B).Move({-1.35f, 2.65f, 0}) +
          Sphere(0.14f, 1).Paint(0xE5534B).Move({1.35f, 2.65f, 0});
  return Prop(gate).Shade(0.3f);
}

/// A carriage 14 long, nose toward -z where the player meets it.
Prop Train(uint32_t body, uint32_t trim) {
  Form train = Box({2.6f, 2.6f, 14}, 0.2f).Paint(body).Move({0, 0.55f, 0});
  // The roof starts at 3.1, a little under the body's top at 3.15, so no gap shows.
  train += Box({2.7f, 0.35f, 14.1f}, 0.1f).Paint(trim).Move({0, 3.1f, 0});
  // The band is 0.02 larger than the body in width and length. At equal size the two would share a
  // surface and flicker.
  train += Box({2.62f, 0.3f, 14.02f}).Paint(trim).Move({0, 1.2f, 0});
  const Form window = Box({2.64f, 0.8f, 1.2f}, 0.05f).Paint(0xBFE6F5, 0xEAF7FC);
  // Each window is one box right through the carriage, 0.02 proud on either side, so five boxes
  // glaze both walls.
  for (float z = -5; z <= 5; z += 2.5f) train += window.Move({0, 2, z});
  // The body's front is at z = -7, and this pane reaches 0.07 beyond it.
  train += Box({2.2f, 1, 0.1f}, 0.05f).Paint(0xBFE6F5, 0xEAF7FC).Move({0, 2, -7.02f});
  for (const float x : {-0.8f, 0.8f}) train += Sphere(0.18f, 1).Paint(0xFFE9A8).Move({x, 1, -7.05f});
  const Form wheel = Cylinder(0.45f, 0.2f, 10).Turn({0, 0, 90}).Paint(0x3A3A44);
  for (float z : {-5.5f, -4.4f, 4.4f, 5.5f})
    train += wheel.Move({-1.2f, 0.45f, z}) + wheel.Move({1, 0.45f, z});
  return Prop(train, kShiny).Shade(0.35f);
}

Prop Cart() {
  Form cart =
      Lathe({{0.9f, 0.35f}, {1.15f, 1.4f}}, 4).Turn({0, 45, 0}).Scale({1, 1, 1.2f}).Paint(0xA0633A, 0xC8834C);
  cart += Box({2.1f, 0.2f, 2.5f}).Paint(0x5A5A66).Move({0, 1.3f, 0});
  cart += Blob(0.8f, 5).Scale({1.1f, 0.5f, 1.2f}).Paint(0xFFC93C).Move({0, 1.4f, 0});
  const Form wheel = Cylinder(0.35f, 0.16f, 10).Turn({0, 0, 90}).Paint(0x3A3A44);
  for (float z : {-0.8f, 0.8f}) cart += wheel.Move({-1, 0.35f, z}) + wheel.Move({0.85f, 0.35f, z});
  return Prop(cart).Shade(0.35f);
}

Prop Log() {
  Form log =
      Cylinder(0.42f, 2.7f, 10, 0.05f).Turn({0, 0, 90}).Paint(0x8A5A36, 0xA87445).Move({1.35f, 0.42f, 0});
  // The pale ends reach 0.02 past the bark. Their radius of 0.34 fits in the flat that the bevel
  // leaves, 0.42 - 0.05 = 0.37.
  log += Cylinder(0.34f, 0.04f, 10).Turn({0, 0, 90}).Paint(0xE8C890).Move({1.37f, 0.42f, 0});
  log += Cylinder(0.34f, 0.04f, 10).Turn({0, 0, 90}).Paint(0xE8C890).Move({-1.33f, 0.42f, 0});
  log += Box({0.5f, 0.1f, 0.3f}).Paint(0x7CC052).Move({0.4f, 0.82f, 0});
  return Prop(log).Shade(0.3f);
}

Prop Branch() {
  const Form stump = Cylinder(0.3f, 1.6f, 8, 0.04f).Paint(0x7A5234, 0x946640);
  Form branch = stump.Move({-1.3f, 0, 0}) + stump.Move({1.3f, 0, 0});
  // With radius 0.26 at height 1.85 the underside is at 1.59, so the beam just rests on the
  // stumps, which are 1.6 tall.
  branch += Cylinder(0.26f, 3, 8, 0.04f).Turn({0, 0, 90}).Paint(0x8A5A36, 0xA87445).Move({1.5f, 1.85f, 0});
  for (float x : {-0.9f, 0.2f, 1.0f}) branch += Blob(0.35f, 3).Paint(0x5DAE48, 0x9ADB62).Move({x, 2.2f, 0});
  return Prop(branch).Shade(0.3f);
}

Prop Boulder() {
  return Prop(Stone({2.4f, 2.4f, 2.2f}, 21, 3).Dust(0x8CC757, 0.4f) +
              Stone({0.9f, 0.6f, 0.8f}, 5, 2).Move({1, 0, -0.9f}))
      .Shade(0.4f);
}

Prop Car(uint32_t body) {
  Form car = Box({2.2f, 0.9f, 4}, 0.25f).Paint(body).Move({0, 0.35f, 0});
  // The cabin starts at 1.2, inside the body that ends at 1.25, and sits 0.2 toward the back.
  car += Box({1.9f, 0.8f, 2.2f}, 0.25f).Paint(0xEAF7FC, 0xBFE6F5).Move({0, 1.2f, 0.2f});
  car += Box({1.94f, 0.12f, 2.24f}, 0.05f).Paint(body).Move({0, 2, 0.2f});
  for (const float x : {-0.7f, 0.7f}) car += Sphere(0.16f, 1).Paint(0xFFE9A8).Move({x, 0.85f, -2.02f});
  const Form wheel = Cylinder(0.4f, 0.25f, 10).Turn({0, 0, 90}).Paint(0x3A3A44);
  for (float z : {-1.3f, 1.3f}) car += wheel.Move({-1.1f, 0.4f, z}) + wheel.Move({0.85f, 0.4f, z});
  return Prop(car, kShiny).Shade(0.35f);
}

Prop Barricade() {
  // The cone has narrowed to about 0.18 at height 0.35, so a band of radius 0.22 stands out from
  // it.
  const Form cone =
      Cone(0.3f, 0.9f, 8).Paint(0xFF8A3D) + Cylinder(0.22f, 0.12f, 8).Move({0, 0.35f, 0}).Paint(0xFFF6E5);
  Form barricade = Stripes({2.5f, 0.3f, 0.1f}, 0xFF8A3D, 0xFFF6E5, 6).Move({0, 0.5f, 0});
  barricade += cone.Move({-1.1f, 0, 0.2f}) + cone.Move({1.1f, 0, 0.2f});
  return Prop(barricade).Shade(0.3f);
}

Prop Banner() {
  const Form pole = Cylinder(0.1f, 2.8f, 8).Paint(0x6C6C78);
  Form banner = pole.Move({-1.35f, 0, 0}) + pole.Move({1.35f, 0, 0});
  banner += Box({2.8f, 0.9f, 0.1f}, 0.04f).Paint(0x58B7E8, 0x8DD2F2).Move({0, 1.8f, 0});
  // The stripe is thicker than the cloth, 0.12 against 0.1, so it shows on both faces.
  banner += Box({2.2f, 0.2f, 0.12f}).Paint(0xFFF6E5).Move({0, 2.15f, 0});
  return Prop(banner).Shade(0.3f);
}

Prop Barrel() {
  Form barrel = Lathe({{0.45f, 0}, {0.55f, 0.6f}, {0.45f, 1.2f}}, 10).Paint(0xA0633A, 0xC8834C);
  for (const float y : {0.2f, 0.6f, 1.0f})
    barrel += Cylinder(y == 0.6f ? 0.56f : 0.51f, 0.08f, 10).Paint(0x6C6C78).Move({0, y, 0});
  return Prop(barrel).Shade(0.3f);
}

Prop Pot() {
  Form pot = Lathe({{0.3f, 0}, {0.55f, 0.4f}, {0.4f, 0.85f}, {0.25f, 0.95f}, {0.32f, 1.05f}}, 10)
                 .Paint(0xC8643C, 0xE88A58);
  pot += Cylinder(0.56f, 0.08f, 10).Paint(0xFFE3B3).Move({0, 0.4f, 0});
  return Prop(pot).Shade(0.3f);
}

Prop Shards(uint32_t color) {
  Form shards;
  for (int i = 0; i < 5; ++i)
    shards += Stone({0.3f, 0.12f, 0.2f}, i, 1).Paint(color).Turn({i * 30.f, i * 70.f, 0}).Move({0, 0, 0});
  return Prop(shards).Floating();
}

Prop Coin() {
  Form coin = Cylinder(0.42f, 0.1f, 12).Turn({90, 0, 0}).Paint(0xFFB81C, 0xFFE066).Move({0, 0, 0.05f});
  coin += Extrusion({{-0.09f, -0.2f}, {0.09f, -0.2f}, {0.09f, 0.2f}, {-0.09f, 0.2f}}, 0.14f).Paint(0xFFF2B0);
  // At strength 0 Build leaves the painted colours as they are, so the coin has no baked shadows.
  return Prop(coin, kShiny).Floating().Shade(0);
}

Prop Magnet() {
  Form magnet;
  for (int i = 0; i <= 6; ++i) {
    // Seven blocks, 30 degrees apart, make a half circle. The minus before the sine hangs it
    // downward, so the arc is lowest at i = 3 and its open ends point up.
    const float a = glm::radians(180.f * i / 6);
    magnet +=
        Box({0.28f, 0.28f, 0.28f}, 0.05f).Paint(0xE5534B).Move({std::cos(a) * 0.4f, -std::sin(a) * 0.4f, 0});
  }
  // The pale tips sit over the two ends of the arc and are 0.02 thicker than its blocks, which
  // they overlap.
  magnet += Box({0.3f, 0.3f, 0.3f}, 0.05f).Paint(0xEAF0F5).Move({-0.4f, 0.15f, 0});
  magnet += Box({0.3f, 0.3f, 0.3f}, 0.05f).Paint(0xEAF0F5).Move({0.4f, 0.15f, 0});
  return Prop(magnet, kShiny).Floating().Shade(0);
}

Prop Multiplier() {
  Outline star;
  for (int i = 0; i < 10; ++i) {
    // Ten corners, 36 degrees apart, take turns between the radii 0.6 and 0.28. The first is at 90
    // degrees, so one of the five points stands straight up.
    const float a = glm::radians(90 + 36.f * i), r = i % 2 ? 0.28f : 0.6f;
    star.push_back({std::cos(a) * r, std::sin(a) * r});
  }
  return Prop(Extrusion(star, 0.2f, 0.04f).Paint(0x9B6BFF, 0xC7A8FF), kShiny).Floating().Shade(0);
}

Prop Shoe() {
  Form shoe = Box({0.45f, 0.35f, 0.9f}, 0.15f).Paint(0x5BBF6A, 0x8EE09A).Move({0, 0.1f, 0});
  shoe += Box({0.5f, 0.12f, 0.95f}, 0.05f).Paint(0xFFF6E5);
  shoe += Box({0.42f, 0.3f, 0.35f}, 0.12f).Paint(0x5BBF6A).Move({0, 0.35f, -0.25f});
  shoe += Box({0.06f, 0.25f, 0.5f}).Paint(0xFFF6E5).Move({0.23f, 0.2f, 0.05f});
  // The shoe is built from 0 to 0.65 and then lowered, which puts the origin near its middle.
  return Prop(shoe.Move({0, -0.3f, 0}), kShiny).Floating().Shade(0);
}

Prop JetPack() {
  const Form tank = Cylinder(0.2f, 0.8f, 10, 0.05f).Paint(0xD5DCE2, 0xF3F6F8) +
                    Cone(0.2f, 0.25f, 10).Paint(0xE5534B).Move({0, 0.8f, 0});
  Form pack = tank.Move({-0.22f, -0.4f, 0}) + tank.Move({0.22f, -0.4f, 0});
  pack += Box({0.3f, 0.5f, 0.25f}, 0.05f).Paint(0x58B7E8).Move({0, -0.25f, 0.05f});
  // Turned upside down, the cone hangs from the bottom of the tank at -0.4 to its tip at -0.7.
  pack += Cone(0.14f, 0.3f, 8).Turn({180, 0, 0}).Paint(0xFF8A3D).Move({-0.22f, -0.4f, 0});
  pack += Cone(0.14f, 0.3f, 8).Turn({180, 0, 0}).Paint(0xFF8A3D).Move({0.22f, -0.4f, 0});
  return Prop(pack, kShiny).Floating().Shade(0);
}

Prop Ball() {
  // Shade is not set here, so the ball keeps the default strength of 0.55, without the ground's
  // share.
  return Prop(Sphere(0.25f, 2).Paint(0xFF8A3D) + Box({0.52f, 0.06f, 0.06f}).Paint(0xFFF6E5), kShiny)
      .Floating();
}

Prop BallBox() {
  Form box = Box({0.8f, 0.8f, 0.8f}, 0.1f).Paint(0x58B7E8, 0x8DD2F2).Move({0, -0.4f, 0});
  box += Sphere(0.2f, 1).Paint(0xFF8A3D).Move({0, 0.5f, 0});
  return Prop(box, kShiny).Floating().Shade(0);
}

Prop Pad() {
  Form pad = Cylinder(1, 0.15f, 14, 0.04f).Paint(0x5BBF6A);
  pad += Cylinder(0.8f, 0.1f, 14).Paint(0xFFF6E5).Move({0, 0.15f, 0});
  for (int i = 0; i < 3; ++i)
    pad += Cylinder(0.5f - i * 0.12f, 0.06f, 12)
               .Paint(i % 2 ? 0xFFF6E5 : 0xFF8A3D)
               .Move({0, 0.25f + i * 0.05f, 0});
  return Prop(pad).Shade(0.2f);
}

Prop House(uint32_t wall, uint32_t roof) {
  Form house = Box({5, 4, 5}, 0.1f).Paint(wall);
  // The roof is 5.8 by 5.4 over walls 5 by 5, so the eaves hang out 0.4 at the sides and 0.2 at
  // front and back.
  house += Extrusion({{-2.9f, 0}, {2.9f, 0}, {0, 2.2f}}, 5.4f, 0.05f).Paint(roof).Move({0, 4, 0});
  const Form window = Box({0.9f, 0.9f, 0.1f}, 0.05f).Paint(0xBFE6F5);
  for (float x : {-1.3f, 1.3f}) house += window.Move({x, 2.6f, -2.52f}) + window.Move({x, 1.0f, -2.52f});
  house += Box({0.2f, 0.9f, 0.9f}).Turn({0, 90, 0}).Paint(0x8A5A36).Move({0, 0.45f, -2.55f});
  return Prop(house).Shade(0.35f);
}

Prop Lamp() {
  Form lamp = Cylinder(0.1f, 4, 8).Paint(0x4A5560);
  // The arm reaches from -0.05 to 0.95, so its near end is buried in the post. The lamp hangs just
  // short of the far end.
  lamp += Box({1, 0.1f, 0.1f}).Paint(0x4A5560).Move({0.45f, 3.95f, 0});
  lamp += Sphere(0.22f, 1).Paint(0xFFE9A8).Move({0.9f, 3.8f, 0});
  return Prop(lamp).Shade(0.3f);
}

Prop Signal() {
  Form signal = Cylinder(0.1f, 3.2f, 8).Paint(0x4A5560);
  signal += Box({0.5f, 1.1f, 0.3f}, 0.08f).Paint(0x3A3A44).Move({0, 3, 0});
  // The housing's front is at z = -0.15. Centred just before it, each light shows as a little more
  // than half a ball.
  signal += Sphere(0.14f, 1).Paint(0xE5534B).Move({0, 3.75f, -0.16f}) +
            Sphere(0.14f, 1).Paint(0x5BBF6A).Move({0, 3.3f, -0.16f});
  return Prop(signal).Shade(0.3f);
}

Prop Gift() {
  Form gift = Box({1, 0.8f, 1}, 0.06f).Paint(0xE5534B, 0xFF7A6E);
  gift += Box({1.1f, 0.22f, 1.1f}, 0.05f).Paint(0xFF7A6E).Move({0, 0.78f, 0});
  // Two slabs cross inside the box and show only where they stick out: 0.02 beyond its sides, and
  // 0.02 above the lid, whose top is at 1.
  gift += Box({0.2f, 1.02f, 1.04f}).Paint(0xFFC93C) + Box({1.04f, 1.02f, 0.2f}).Paint(0xFFC93C);
  gift += Sphere(0.16f, 1).Scale({1.6f, 0.8f, 0.8f}).Paint(0xFFC93C).Move({0, 1.08f, 0});
  return Prop(gift, kShiny).Shade(0.3f);
}

Prop Plinth(uint32_t top, uint32_t side) {
  // Lowered by its own height, so that the top is level with y = 0 and the base reaches down to
  // -1.2.
  Form plinth = Cylinder(4, 1.2f, 20, 0.3f).Paint(side, top).Move({0, -1.2f, 0});
  // The disc fits in the flat top that the bevel leaves, 4 - 0.3 = 3.7, and stands 0.05 above it.
  plinth += Cylinder(3.6f, 0.1f, 20).Paint(top).Move({0, -0.05f, 0});
  return Prop(plinth).Shade(0.3f);
}

}  // namespace

void AddRunnerPropJobs(Jobs& jobs) {
  // Functions that take colours are wrapped, so one shape bakes under several names. Each plinth's
  // top repeats the light land colour of its road block, such as 0xA6D65E for the rails, so the
  // two should change together.
  AddPropJobs(jobs, "tools/bake/runner/runner_props.cpp",
              {{"Runner/RailBlock", RailBlock},
               {"Runner/ForestBlock", ForestBlock},
               {"Runner/TownBlock", TownBlock},
               {"Runner/Hurdle", Hurdle},
               {"Runner/Gate", Gate},
               {"Runner/TrainRed", [] { return Train(0xE5534B, 0xFFF6E5); }},
               {"Runner/TrainBlue", [] { return Train(0x58B7E8, 0xFFC93C); }},
               {"Runner/Cart", Cart},
               {"Runner/Log", Log},
               {"Runner/Branch", Branch},
               {"Runner/Boulder", Boulder},
               {"Runner/CarYellow", [] { return Car(0xFFC93C); }},
               {"Runner/CarGreen", [] { return Car(0x5BBF6A); }},
               {"Runner/Barricade", Barricade},
               {"Runner/Banner", Banner},
               {"Runner/Barrel", Barrel},
               {"Runner/Pot", Pot},
               {"Runner/BarrelShards", [] { return Shards(0xA0633A); }},
               {"Runner/PotShards", [] { return Shards(0xC8643C); }},
               {"Runner/Coin", Coin},
               {"Runner/Magnet", Magnet},
               {"Runner/Multiplier", Multiplier},
               {"Runner/Shoe", Shoe},
               {"Runner/JetPack", JetPack},
               {"Runner/Ball", Ball},
               {"Runner/BallBox", BallBox},
               {"Runner/Pad", Pad},
               {"Runner/HouseCream", [] { return House(0xFFF6E5, 0xE5534B); }},
               {"Runner/HouseBlue", [] { return House(0x8DD2F2, 0x4A3426); }},
               {"Runner/Lamp", Lamp},
               {"Runner/Signal", Signal},
               {"Runner/Gift", Gift},
               {"Runner/PlinthRail", [] { return Plinth(0xA6D65E, 0x9A8F84); }},
               {"Runner/PlinthForest", [] { return Plinth(0x8CC757, 0xB98A57); }},
               {"Runner/PlinthTown", [] { return Plinth(0xA9D56A, 0x8C949C); }}});
}

}  // namespace vornly::bake
