/*
 * Gathers painted forms into batches, one for each pair of part name and material name, and bakes
 * them into a model. Build lays the batches into one mesh first, so that parts can shade each
 * other, then writes a node, a mesh and a material for each batch, all under the same index.
 */
#include "bake/props/prop.h"

#include "bake/props/occlusion.h"

namespace vornly::bake {

Prop& Prop::AddPart(const std::string& name, Vec3 pivot, const Form& form, const Material& material) {
  auto batch = std::ranges::find_if(batches_, [&](const Batch& other) {
    return other.part == name && other.material.name == material.name;
  });
  // The first call for a pair of names fixes its pivot and material. Later calls only add to the
  // form, and their own pivot is not used.
  if (batch == batches_.end()) batch = batches_.insert(batch, {name, pivot, material});
  batch->form += form;
  return *this;
}

Prop& Prop::Shade(float strength) {
  shade_ = strength;
  return *this;
}

Prop& Prop::Floating() {
  grounded_ = false;
  return *this;
}

ModelData Prop::Build() const {
  constexpr Color kShadow{0.3f, 0.33f, 0.42f};
  MeshData whole;
  for (const Batch& batch : batches_) whole.Append(batch.form.mesh());
  const Occlusion occlusion(whole, grounded_);
  const auto shaded = [&](Vec3 position, Vec3 normal, Color color) {
    return color * Lerp(kWhite, kShadow, shade_ * occlusion.At(position, normal));
  };

  ModelData model;
  for (const Batch& batch : batches_) {
    const int index = static_cast<int>(model.nodes.size());
    ModelData::Node node{.name = batch.part, .position = batch.pivot, .mesh = index, .material = index};
    // A part's first batch becomes its node. A later one hangs under it as a child named like
    // "MeshShiny", at offset zero, with its mesh moved by the parent's pivot so that both line up.
    const auto part = std::ranges::find(model.nodes, batch.part, &ModelData::Node::name);
    const Vec3 pivot = part == model.nodes.end() ? batch.pivot : part->position;
    if (part != model.nodes.end()) {
      node.name += batch.material.name;
      node.parent = static_cast<int>(part - model.nodes.begin());
      node.position = kZero;
    }
    const Form form = shade_ > 0 && !batch.material.unlit ? batch.form.Paint(shaded) : batch.form;
    model.nodes.push_back(node);
    model.meshes.push_back(form.Move(-pivot).mesh());
    model.materials.push_back(batch.material);
  }
  return model;
}

void AddPropJobs(Jobs& jobs, const std::string& source, const PropRecipes& recipes) {
  for (const auto& recipe : recipes) {
    // The recipe is copied into the job, because callers may pass a temporary list that is gone
    // when the job runs.
    jobs.push_back(
        {.name = recipe.first,
         .inputs = {source, "tools/bake/props", kModelWriter},
         .run = [recipe](Output& output) { output.AddModel(recipe.first, recipe.second().Build()); }});
  }
}

}  // namespace vornly::bake
