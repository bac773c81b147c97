#include "content/pet/meadow.h"

#include "content/kit/scenery.h"
#include "engine/core/random.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"

namespace vornly::content {
namespace {

using namespace kit;

struct Placed {
  const char* model;
  Vec2 place;
  float scale;
};

constexpr Placed kProps[] = {
    {"Nature/AppleTree", {3.4f, -8}, 1.25f},   {"Nature/Birch", {-3.7f, -9}, 1.2f},
    {"Nature/RoundTree", {-7, -19}, 1.4f},     {"Nature/Pine", {-1.8f, -27}, 1.5f},
    {"Nature/Pine", {7.5f, -24}, 1.7f},        {"Nature/RoundTree", {2.6f, -32}, 1.4f},
    {"Nature/Pine", {-11, -30}, 1.6f},         {"Nature/Bush", {-2.6f, -4}, 1},
    {"Nature/Bush", {3.1f, -4.8f}, 0.8f},      {"Nature/Stump", {2, -1.6f}, 0.9f},
    {"Nature/Mushroom", {1.45f, -0.7f}, 0.9f}, {"Nature/Rock", {-1.9f, -1.3f}, 0.55f},
};

Vec3 OnGround(Vec2 place) {
  return {place.x, HeightOf(Model::Load("Meadow/Ground")->meshes[0]->data(), place), place.y};
}

void Sow(Object& meadow, const char* model, int count, Random& random) {
  ScatterRenderer& scatter = AddScatter(meadow, model, 24);
  for (int i = 0; i < count; ++i) {
    const float depth = random.Range(-14.f, 3.f);
    const Vec2 place{random.Range(-1.f, 1.f) * (8 - depth) * 0.34f, depth};
    const Quat turn = Euler(0, random.Range(0.f, 360.f), 0);
    const Vec3 size{random.Range(0.7f, 1.2f)};
    if (Length(place) > 0.9f) scatter.Add(Compose(OnGround(place), turn, size));
  }
}

}  // namespace

void AddMeadow() {
  Environment& air = Environment::Current();
  air.fog_density = 0.018f;
  air.fog_start = 12;
  air.shadow_distance = 16;
  Object::Create("Sun").SetRotation(LookRotation({-0.5f, -0.68f, -0.72f})).Add<Light>();

  Object& meadow = Object::Create("Meadow");
  AddProp(meadow, "Meadow/Ground", kZero).GetInChildren<MeshRenderer>()->casts_shadows = false;

  Random random(7);
  for (const auto& [model, place, scale] : kProps)
    AddProp(meadow, model, OnGround(place), random.Range(0.f, 360.f), scale);
  for (float x = -5; x <= 5; x += 2) AddProp(meadow, "Nature/Fence", OnGround({x, -6.5f}));
  for (Vec3 place : {Vec3{-7, 15, -48}, {8, 19, -55}}) AddProp(meadow, "Nature/Cloud", place, 0, 2.2f);
  Sow(meadow, "Nature/Grass", 260, random);
  for (const char* flower :
       {"Nature/FlowerWhite", "Nature/FlowerYellow", "Nature/FlowerPink", "Nature/FlowerBlue"}) {
    Sow(meadow, flower, 12, random);
  }
}

std::function<void()> PreloadMeadow() {
  std::vector<std::string> models{"Meadow/Ground"};
  for (const Placed& prop : kProps) models.emplace_back(prop.model);
  return LoadModels(models);
}

}  // namespace vornly::content
