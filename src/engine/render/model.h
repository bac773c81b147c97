#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/resources/model_data.h"

namespace vornly {

class Object;

/// A tree of nodes with meshes, ready to draw, and the clips that move it.
struct Model {
  std::vector<ModelData::Node> nodes;
  std::vector<Asset<Mesh>> meshes;
  std::vector<Asset<Material>> materials;
  std::vector<ModelData::Joint> joints;
  std::vector<ClipData> clips;

  /// None, with a logged error, when it is missing or damaged.
  static Asset<Model> Load(std::string_view name);
  static Asset<Model> Create(ModelData data);

  /// Around its meshes at rest.
  Bounds ComputeBounds() const;
};

/// Makes an object for each node below `parent`, with renderers; bones are objects named as their nodes.
/// A missing model adds nothing. Returns `parent`.
Object& AddModel(Object& parent, const Asset<Model>& model);
Object& AddModel(Object& parent, std::string_view name);

}  // namespace vornly
