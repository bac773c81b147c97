/*
 * Builds a near and a far model from one sculpt. The constructor makes a field and a dense mesh
 * for each piece once; both builders then call `Prepare`, which thins, unwraps and colours the
 * pieces at the fineness asked for, and group the results into nodes. Pieces, fields and meshes
 * share one index throughout, with the body at 0.
 */
#include "bake/sculpt/sculptor.h"

#include "bake/sculpt/atlas.h"
#include "bake/sculpt/mesher.h"
#include "bake/sculpt/surface_maps.h"

namespace vornly::bake {
namespace {

// Indices into the model's materials, so they must match the order in which `Prepare` and then
// `BuildCloseUp` append them.
enum MaterialIndex { kMatte, kGlossy, kGlint };

void AddNode(ModelData& model, const std::string& name, MeshData mesh, int material) {
  if (mesh.indices.empty()) return;
  model.nodes.push_back({.name = name, .mesh = static_cast<int>(model.meshes.size()), .material = material});
  model.meshes.push_back(std::move(mesh));
}

/// A disc that floats just over the spot which `glint` paints.
MeshData GlintDisc(const Field& field, const Solid& glint) {
  constexpr int kSides = 14;
  const float lift = field.piece().cell * 0.15f;
  const Vec3 middle = field.Project(glint.bounds().center());
  // The spot misses the surface here, so there is nothing to cover.
  if (glint.DistanceTo(middle) >= 0) return {};
  const Quat facing = LookRotation(field.NormalAt(middle));

  MeshData disc{.positions = {middle}};
  for (uint32_t side = 0; side < kSides; ++side) {
    const Vec3 outward = facing * Euler(0, 0, 360.f * static_cast<float>(side) / kSides) * kRight;
    // Bisects for the rim: twelve halvings narrow the range to 1/4096 of its width. The middle is
    // inside the solid, so `inside` starts out true.
    float inside = 0, outside = Length(glint.bounds().size());
    for (int step = 0; step < 12; ++step) {
      const float between = (inside + outside) / 2;
      (glint.DistanceTo(field.Project(middle + outward * between)) < lift ? inside : outside) = between;
    }
    disc.positions.push_back(field.Project(middle + outward * inside));
    // A fan around vertex 0. The remainder closes it: the last side, 13, gives 0, 14, 1.
    disc.indices.insert(disc.indices.end(), {0, side + 1, (side + 1) % kSides + 1});
  }
  // Equal weights at every vertex move the disc as one, so that skinning can't bend it.
  disc.influences.assign(disc.positions.size(), field.InfluenceAt(middle));
  // The normal is taken while the position is still on the surface, and only then is the vertex
  // lifted.
  for (Vec3& position : disc.positions)
    position += disc.normals.emplace_back(field.NormalAt(position)) * lift;
  return disc;
}

}  // namespace

Sculptor::Sculptor(const Sculpt& sculpt) : sculpt_(sculpt), fields_(FieldsOf(sculpt)) {
  for (const Field& field : fields_) dense_.push_back(MeshSurface(field));
  // Only the body is required; another piece may have an empty mesh, for which `AddNode` makes no
  // node.
  if (dense_[0].indices.empty()) throw std::runtime_error("the sculpt has no body");
}

Sculptor::CloseUp Sculptor::BuildCloseUp(Fineness fineness) const {
  auto [meshes, model] = Prepare(fineness);
  MeshData trim, gloss, glints;
  for (size_t i = 1; i < meshes.size(); ++i) {
    (sculpt_.pieces[i].glossy ? gloss : trim).Append(meshes[i]);
    for (const Shape& shape : sculpt_.pieces[i].shapes) {
      if (shape.is_glint) glints.Append(GlintDisc(fields_[i], shape.solid));
    }
  }
  model.materials.push_back({.name = "Glossy", .texture = 0, .gloss = 0.8f});
  model.materials.push_back({.name = "Glint", .unlit = true});
  AddNode(model, "Body", meshes[0], kMatte);
  AddNode(model, "Trim", trim, kMatte);
  AddNode(model, "Gloss", gloss, kGlossy);
  AddNode(model, "Glints", glints, kGlint);
  // The fur map is painted through the body's uvs, so it needs the same thinned mesh that the
  // model shows. At a texture size of 1024 it is 512 wide.
  return {std::move(model), BakeFurMap(meshes[0], fields_, sculpt_.fur_length, fineness.texture_size / 2)};
}

ModelData Sculptor::BuildDistant(Fineness fineness) const {
  auto [meshes, model] = Prepare(fineness);
  MeshData whole;
  for (const MeshData& mesh : meshes) whole.Append(mesh);
  AddNode(model, "Body", std::move(whole), kMatte);
  // A structured binding isn't moved from implicitly on return, so without the move the model
  // would be copied.
  return std::move(model);
}

std::pair<std::vector<MeshData>, ModelData> Sculptor::Prepare(Fineness fineness) const {
  std::vector<MeshData> meshes = Simplify(dense_, fields_, fineness.triangles);
  std::vector<float> densities;
  for (const Piece& piece : sculpt_.pieces) densities.push_back(piece.detail);
  // Must come before the colour map, which is painted through the uvs made here.
  Unwrap(meshes, densities, fineness.texture_size);

  ModelData model = sculpt_.skeleton.ToModel();
  model.textures.push_back(BakeColorMap(meshes, fields_, fineness.texture_size));
  model.materials.push_back({.name = "Matte", .texture = 0});
  return {std::move(meshes), std::move(model)};
}

}  // namespace vornly::bake
