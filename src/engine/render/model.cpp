/*
 * Turns model data into shared assets and those into objects in a scene. `Load` finds a model by
 * name in the shared cache or reads it and passes it to `Create`; `AddModel` then makes one object
 * per node and gives renderers to those with a mesh. Nodes, meshes, materials and textures refer
 * to each other by index, where a negative one means none, and a parent must come before its
 * children in the list.
 */
#include "engine/render/model.h"

#include "engine/render/frame/shared_assets.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resources/gltf.h"
#include "engine/scene/object.h"

namespace vornly {
namespace {

Asset<Material> MaterialFrom(const ModelData::Material& data, const std::vector<Asset<Texture>>& textures) {
  return Material::Create({.color = data.color,
                           .texture = data.texture >= 0 ? textures[data.texture] : nullptr,
                           .gloss = data.gloss,
                           .emission = data.emission,
                           .unlit = data.unlit,
                           .blend = data.transparent ? Material::Blend::Transparent : Material::Blend::Opaque,
                           .double_sided = data.double_sided,
                           .sway = data.sway});
}

}  // namespace

Asset<Model> Model::Load(std::string_view name) {
  return SharedAssets::Get().models.Get(name, [&] {
    std::optional<ModelData> data = ReadModelData(name);
    // A failed read gives null, which `AddModel` takes as nothing to add.
    return data ? Create(std::move(*data)) : nullptr;
  });
}

Asset<Model> Model::Create(ModelData data) {
  Model model{
      .nodes = std::move(data.nodes), .joints = std::move(data.joints), .clips = std::move(data.clips)};
  std::vector<Asset<Texture>> textures;
  // Textures come first because materials pick theirs by index; materials with the same index
  // share one texture.
  for (Bitmap& bitmap : data.textures) textures.push_back(Texture::Create(std::move(bitmap)));
  for (const ModelData::Material& material : data.materials) {
    model.materials.push_back(MaterialFrom(material, textures));
  }
  for (MeshData& mesh : data.meshes) model.meshes.push_back(Mesh::Create(std::move(mesh)));
  return std::make_shared<Model>(std::move(model));
}

Bounds Model::ComputeBounds() const {
  Bounds bounds;
  std::vector<Mat4> poses;
  for (const ModelData::Node& node : nodes) {
    const Mat4 local = Compose(node.position, node.rotation, node.scale);
    // The parent's pose is already complete and in the list, so one multiplication carries the
    // whole chain above it.
    poses.push_back(node.parent >= 0 ? poses[node.parent] * local : local);
    if (node.mesh < 0) continue;
    const Mesh& mesh = *meshes[node.mesh];
    // Joints place a skinned mesh, not its node, so its bounds are taken without the node's pose.
    bounds.Include(mesh.bounds().Transformed(mesh.data().influences.empty() ? poses.back() : kIdentity));
  }
  return bounds;
}

Object& AddModel(Object& parent, const Asset<Model>& model) {
  if (!model) return parent;
  std::vector<Object*> objects;
  for (const ModelData::Node& node : model->nodes) {
    // Nodes without a parent hang from the object that was passed in, so a model may have several
    // roots.
    Object& object = (node.parent >= 0 ? *objects[node.parent] : parent).AddChild(node.name, node.position);
    objects.push_back(&object.SetLocalRotation(node.rotation).SetLocalScale(node.scale));
  }
  // A joint may name any node, so the bones wait until all the objects exist.
  std::vector<SkinnedMeshRenderer::Bone> bones;
  for (const auto& [node, inverse_bind] : model->joints) bones.push_back({objects[node], inverse_bind});

  // A second pass over the nodes, since a skinned renderer needs the finished list of bones.
  for (size_t i = 0; i < objects.size(); ++i) {
    const ModelData::Node& node = model->nodes[i];
    if (node.mesh < 0) continue;
    const Asset<Mesh>& mesh = model->meshes[node.mesh];
    const auto dress = [&](MeshRenderer& renderer) {
      renderer.SetMesh(mesh);
      // Without a material of its own, the renderer keeps its default material and shadow setting.
      if (node.material < 0) return;
      renderer.material = model->materials[node.material];
      // Only opaque, lit surfaces cast shadows; see-through and unlit ones don't.
      renderer.casts_shadows =
          renderer.material->blend == Material::Blend::Opaque && !renderer.material->unlit;
    };
    // Only a mesh with influences can follow bones; the others take the plain renderer, which
    // moves with its object.
    if (mesh->data().influences.empty()) {
      objects[i]->Add<MeshRenderer>(dress);
    } else {
      objects[i]->Add<SkinnedMeshRenderer>(dress).bones = bones;
    }
  }
  return parent;
}

Object& AddModel(Object& parent, std::string_view name) { return AddModel(parent, Model::Load(name)); }

}  // namespace vornly
