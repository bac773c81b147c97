/*
 * Lays out an outdoor scene from a table: ground, sun, fog, solid props, an optional fence,
 * clouds, and sown grass and flowers. The meadow and the forest are two such tables put through
 * the same AddSetting. Heights come from the ground's mesh, and one seeded generator drives every
 * random choice, so a setting looks the same each time. The preload functions use the same tables
 * to read the ground and props ahead.
 */
#include "content/pet/meadow.h"

#include <span>

#include "content/kit/scenery.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/see_through.h"

namespace vornly::content {
namespace {

using namespace kit;

// The place is (x, z); the height is looked up on the ground when the prop is added.
struct Placed {
  const char* model;
  Vec2 place;
  float scale;
};

/// What of a model a walker bumps into, in the model's own units: an upright capsule from the ground; and
/// the balls of its crown, which nothing meets but the walk camera's line of sight.
struct Solid {
  // Has to match the prop's model path in full, or the prop gets no collider.
  std::string_view model;
  float radius, height;
  // MakeSolid looks at the first ball to tell whether there is a crown at all, so a real one must
  // come first.
  std::array<Vec4, 5> crown{};  // middle and radius; those of radius 0 are none
};

// The crowns are the balls of the trees' foliage, and a pine's tiers.
constexpr Solid kSolids[] = {
    {"Nature/AppleTree",
     0.38f,
     2.8f,
     {{{0, 3.8f, 0, 1.8f}, {1.45f, 3.2f, -0.2f, 1.2f}, {-1.4f, 3.3f, 0.2f, 1.25f}}}},
    {"Nature/RoundTree",
     0.44f,
     3.4f,
     {{{0, 4.7f, 0, 2.05f},
       {1.55f, 3.9f, 0.4f, 1.35f},
       {-1.5f, 4, 0.5f, 1.4f},
       {0, 3.9f, -1.4f, 1.35f},
       {0.4f, 5.9f, 0.3f, 1.2f}}}},
    {"Nature/Birch",
     0.3f,
     4.2f,
     {{{0, 5, 0, 1.45f}, {0.75f, 4, 0.3f, 1.05f}, {-0.8f, 4.2f, -0.2f, 1.05f}, {0.1f, 6.2f, 0, 0.95f}}}},
    // A walker meets the lowest boughs, rather than push in under them to the trunk.
    {"Nature/Pine", 1.4f, 1.6f, {{{0, 2.3f, 0, 2.1f}, {0, 4.4f, 0, 1.5f}, {0, 6, 0, 0.9f}}}},
    {"Nature/Bush", 1, 1.3f},
    {"Nature/Stump", 0.62f, 0.65f},
    {"Nature/Rock", 0.85f, 1.2f},
    {"Nature/Mushroom", 0.26f, 0.52f},
};

// A prop's scale also applies to its solid: the apple tree at 1.25 has a trunk radius of 0.38 *
// 1.25 = 0.475. Models without an entry in kSolids, such as the flat rock, can be walked through.
constexpr Placed kMeadowProps[] = {
    {"Nature/AppleTree", {3.4f, -8}, 1.25f},   {"Nature/Birch", {-3.7f, -9}, 1.2f},
    {"Nature/RoundTree", {-7, -19}, 1.4f},     {"Nature/Pine", {-1.8f, -27}, 1.5f},
    {"Nature/Pine", {7.5f, -24}, 1.7f},        {"Nature/RoundTree", {2.6f, -32}, 1.4f},
    {"Nature/Pine", {-11, -30}, 1.6f},         {"Nature/Pine", {17, -6}, 1.6f},
    {"Nature/RoundTree", {-18, -4}, 1.5f},     {"Nature/AppleTree", {16, -25}, 1.3f},
    {"Nature/Birch", {-22, -22}, 1.3f},        {"Nature/Bush", {-2.6f, -4}, 1},
    {"Nature/Bush", {3.1f, -4.8f}, 0.8f},      {"Nature/Bush", {14.5f, 10}, 1},
    {"Nature/Bush", {6, 17.5f}, 0.9f},         {"Nature/Pine", {15, 22}, 1.7f},
    {"Nature/RoundTree", {3, 24}, 1.5f},       {"Nature/AppleTree", {-5, 14}, 1.3f},
    {"Nature/Birch", {-20, 18}, 1.2f},         {"Nature/Pine", {-9, 25}, 1.6f},
    {"Nature/Birch", {20, 4}, 1.3f},           {"Nature/Stump", {8, 6}, 1},
    {"Nature/Rock", {-7.5f, 5}, 0.7f},         {"Nature/Stump", {2, -1.6f}, 0.9f},
    {"Nature/Mushroom", {1.45f, -0.7f}, 0.9f}, {"Nature/Rock", {-1.9f, -1.3f}, 0.55f},
    {"Nature/Rock", {14, 18.5f}, 0.8f},        {"Nature/RockFlat", {6.6f, 11.4f}, 0.8f},
};

// Pines close round, birches and stumps in the clearings.
constexpr Placed kForestProps[] = {
    {"Nature/Pine", {3.6f, -8}, 1.6f},
    {"Nature/Pine", {-3.9f, -9.5f}, 1.8f},
    {"Nature/Pine", {-8, -17}, 1.7f},
    {"Nature/Birch", {0.5f, -14}, 1.3f},
    {"Nature/Pine", {7, -18}, 2},
    {"Nature/Pine", {-1.5f, -25}, 1.9f},
    {"Nature/Pine", {11, -28}, 1.8f},
    {"Nature/Pine", {-13, -27}, 2},
    {"Nature/Birch", {16, -8}, 1.3f},
    {"Nature/Pine", {-17, -5}, 1.8f},
    {"Nature/Pine", {17, 4}, 1.7f},
    {"Nature/Pine", {15, 23}, 1.9f},
    {"Nature/Birch", {3, 24}, 1.3f},
    {"Nature/Pine", {-5, 15}, 1.6f},
    {"Nature/Pine", {-21, 17}, 1.8f},
    {"Nature/Pine", {-9, 26}, 1.7f},
    {"Nature/Stump", {2.2f, -1.8f}, 1},
    {"Nature/Stump", {8, 6}, 1},
    {"Nature/Mushroom", {1.5f, -0.8f}, 1.1f},
    {"Nature/Mushroom", {-2.2f, -2.2f}, 0.8f},
    {"Nature/Rock", {-1.9f, -1.3f}, 0.7f},
    {"Nature/Rock", {14, 18.5f}, 0.9f},
    {"Nature/Rock", {-7.5f, 5}, 0.8f},
    {"Nature/Pebbles", {-1, 3.5f}, 1},
    {"Nature/Bush", {-3, -4.5f}, 1},
    {"Nature/RockFlat", {6.6f, 11.4f}, 0.8f},
};

// The props are only viewed, not copied, so they must be an array that outlives the setting, as
// the constant tables here do.
struct Setting {
  const char* ground;
  std::span<const Placed> props;
  std::vector<const char*> flowers;
  Vec3 to_sun;
  Color sun_color, fog_color;
  float fog_density;
  bool fence;
};

/// Upright sides from below the ground to the top of the model, which a walker slides along rather than
/// climb, as it would a ball.
void MakeSolid(Object& prop, const Solid& solid) {
  // How far the straight sides go below the ground, which keeps the capsule's round lower end out
  // of a walker's reach.
  constexpr float kRoot = 1;
  prop.SetLayer(kPropLayer);
  // The height counts both round ends. For the apple tree it is 2.8 + 1 + 0.76 = 4.56 around a
  // middle at 0.9, so the straight part runs from -1 to 2.8 and the caps lie beyond it.
  prop.Add<CapsuleCollider>()
      .SetRadius(solid.radius)
      .SetHeight(solid.height + kRoot + 2 * solid.radius)
      .SetCenter({0, (solid.height - kRoot) / 2, 0});
  if (solid.crown[0].w > 0) {
    // As a child, the crown turns and scales with its prop but can have a layer of its own.
    Object& crown = prop.AddChild("Crown");
    crown.SetLayer(kCrownLayer);
    for (const Vec4 ball : solid.crown) {
      // Triggers block nothing, so a branch overhead never stops a walker.
      if (ball.w > 0) crown.Add<SphereCollider>().SetRadius(ball.w).SetCenter(Vec3(ball)).SetTrigger(true);
    }
  }
  prop.Add<SeeThrough>().opacity = kSeenThrough;
}

const Setting kMeadow{"Meadow/Ground",
                      kMeadowProps,
                      {"Nature/FlowerWhite", "Nature/FlowerYellow", "Nature/FlowerPink", "Nature/FlowerBlue"},
                      {-0.5f, -0.68f, -0.72f},
                      Color::Hex(0xFFF5E4),
                      Color::Hex(0xD9EFF7),
                      0.018f,
                      true};
// Late afternoon: a low, golden sun through the pines.
const Setting kForest{"Forest/Ground",
                      kForestProps,
                      {"Nature/FlowerRed", "Nature/FlowerYellow", "Nature/FlowerWhite"},
                      {-0.7f, -0.42f, -0.58f},
                      Color::Hex(0xFFD9A0),
                      Color::Hex(0xF3D9B8),
                      0.024f,
                      false};

// The middle of the pond as (x, z), which the sowing keeps clear of in both settings.
constexpr Vec2 kPond{10, 14};

// Turns (x, z) into a point on the ground. It searches the mesh's triangles on every call, so it
// suits building a scene rather than each frame.
Vec3 OnGround(const Setting& setting, Vec2 place) {
  return {place.x, HeightOf(Model::Load(setting.ground)->meshes[0]->data(), place), place.y};
}

/// Thick before the talking camera, thinner over the walk beyond it.
void Sow(Object& land, const Setting& setting, const char* model, int count, Random& random) {
  ScatterRenderer& scatter = AddScatter(land, model, 24);
  scatter.object().SetLayer(kUnreflectedLayer);
  for (int i = 0; i < count; ++i) {
    // Two tries in three go to the far side: of 390, 260 land there and 130 over the walk.
    const bool behind = i % 3 != 0;
    const float depth = behind ? random.Range(-14.f, 3.f) : random.Range(3.f, 24.f);
    // The far part is a wedge that widens away from z = 8, as a view does: 1.7 to either side at a
    // depth of 3 and 7.48 at -14. The walk is an even strip, 16 to either side.
    const Vec2 place{random.Range(-1.f, 1.f) * (behind ? (8 - depth) * 0.34f : 16), depth};
    const Quat turn = Euler(0, random.Range(0.f, 360.f), 0);
    const Vec3 size{random.Range(0.7f, 1.2f)};
    // Keeps the spot at the origin and the pond bare. A rejected try is not repeated, so fewer
    // than `count` may grow. Turn and size are drawn before this test, so each try uses the same
    // four draws and a change to the bare spots leaves the other plants where they were.
    if (Length(place) > 0.9f && Distance(place, kPond) > 5.4f)
      scatter.Add(Compose(OnGround(setting, place), turn, size));
  }
}

void AddSetting(const Setting& setting) {
  // Crowns collide with no layer, their own included, and are left to be found by queries.
  for (int layer = 0; layer < kLayerCount; ++layer) Physics::SetLayersCollide(kCrownLayer, layer, false);
  Environment& air = Environment::Current();
  air.fog_density = setting.fog_density;
  air.fog_start = 12;
  air.fog_color = setting.fog_color;
  air.shadow_distance = 16;
  // Filtered, not multisampled: in the talking scene multisampling took as much of the frame as the coat's
  // own cards; the whiskers keep themselves whole at a pixel and a half.
  air.edges = Environment::Edges::Filtered;
  auto& sun = Object::Create("Sun").SetRotation(LookRotation(setting.to_sun)).Add<Light>();
  sun.color = setting.sun_color;
  sun.flare = 0.8f;

  Object& land = Object::Create("Meadow");
  // The ground lies under everything else, so leaving it out of the shadow pass costs nothing
  // visible.
  AddProp(land, setting.ground, kZero).GetInChildren<MeshRenderer>()->casts_shadows = false;

  // The fixed seed repeats the same layout. Props, grass and flowers draw from it in turn, so
  // adding or moving an entry in a props table turns the later props differently, and a changed
  // number of entries shifts all the plants as well.
  Random random(7);
  for (const auto& [model, place, scale] : setting.props)
    AddSolidProp(land, model, OnGround(setting, place), random.Range(0.f, 360.f), scale);
  if (setting.fence) {
    // Six pieces stand 2 apart from -5 to 5. Each box is 2.4 wide, so neighbours overlap by 0.4
    // and leave no gap to slip through.
    for (float x = -5; x <= 5; x += 2) {
      // The fence is added as a plain prop because it needs a box, while MakeSolid gives upright
      // capsules.
      Object& fence = AddProp(land, "Nature/Fence", OnGround(setting, {x, -6.5f}));
      fence.SetLayer(kPropLayer);
      fence.Add<BoxCollider>().SetSize({2.4f, 1.3f, 0.3f}).SetCenter({0, 0.6f, -0.04f});
      fence.Add<SeeThrough>().opacity = kSeenThrough;
    }
  }
  for (Vec3 place : {Vec3{-7, 15, -48}, {8, 19, -55}}) AddProp(land, "Nature/Cloud", place, 0, 2.2f);
  Sow(land, setting, "Nature/Grass", 390, random);
  for (const char* flower : setting.flowers) Sow(land, setting, flower, 18, random);
}

std::function<void()> PreloadSetting(const Setting& setting) {
  // The names are copied into strings, so the returned function does not depend on the setting. A
  // model placed several times is listed several times.
  std::vector<std::string> models{setting.ground};
  for (const Placed& prop : setting.props) models.emplace_back(prop.model);
  return LoadModels(models);
}

}  // namespace

Object& AddSolidProp(Object& parent, std::string_view model, Vec3 position, float yaw, float scale) {
  Object& prop = AddProp(parent, model, position, yaw, scale);
  // Without an entry the search ends at `std::end` and the prop stays a plain model with no
  // collider.
  if (const auto solid = std::ranges::find(kSolids, model, &Solid::model); solid != std::end(kSolids))
    MakeSolid(prop, *solid);
  return prop;
}

void AddMeadow() { AddSetting(kMeadow); }
void AddForest() { AddSetting(kForest); }
std::function<void()> PreloadMeadow() { return PreloadSetting(kMeadow); }
std::function<void()> PreloadForest() { return PreloadSetting(kForest); }

}  // namespace vornly::content
