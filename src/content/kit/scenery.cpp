/*
 * Puts models into a scene, singly or scattered, and answers questions about the ground straight
 * from its triangles.
 */
#include "content/kit/scenery.h"

#include "engine/render/model.h"

namespace vornly::content::kit {
namespace {

// Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole name is kept.
std::string NameOf(std::string_view model) { return std::string(model.substr(model.rfind('/') + 1)); }

}  // namespace

Object& AddProp(Object& parent, std::string_view model, Vec3 position, float yaw, float scale) {
  return AddModel(
      parent.AddChild(NameOf(model), position).SetLocalRotation(Euler(0, yaw, 0)).SetLocalScale(scale),
      model);
}

ScatterRenderer& AddScatter(Object& parent, std::string_view model, float draw_distance) {
  auto& scatter = parent.AddChild(NameOf(model)).Add<ScatterRenderer>();
  scatter.draw_distance = draw_distance;
  // If the model does not load, the renderer is still returned, with no mesh set.
  if (const auto loaded = Model::Load(model)) {
    scatter.SetMesh(loaded->meshes[0]);
    scatter.material = loaded->materials[0];
  }
  return scatter;
}

float HeightOf(const MeshData& ground, Vec2 place) {
  // Twice the signed area, seen from above, of the triangle that `place` makes with an edge.
  const auto area = [place](Vec3 a, Vec3 b) {
    return (a.z - place.y) * (b.x - place.x) - (a.x - place.x) * (b.z - place.y);
  };
  for (size_t i = 0; i + 2 < ground.indices.size(); i += 3) {
    const Vec3 a = ground.positions[ground.indices[i]], b = ground.positions[ground.indices[i + 1]],
               c = ground.positions[ground.indices[i + 2]];
    // Each corner's weight is the area opposite it: at corner `a` the shares are (whole, 0, 0),
    // which gives a.y. Flat slivers and triangles wound the other way fail the test, so the
    // division is never by zero.
    const Vec3 shares{area(b, c), area(c, a), area(a, b)};
    const float whole = Dot(shares, kOne);
    if (shares.x >= 0 && shares.y >= 0 && shares.z >= 0 && whole > 0)
      return Dot(shares, Vec3{a.y, b.y, c.y}) / whole;
  }
  return 0;
}

std::function<void()> LoadModels(std::vector<std::string> models) {
  return [models = std::move(models)] {
    for (const std::string& model : models) Model::Load(model);
  };
}

}  // namespace vornly::content::kit
