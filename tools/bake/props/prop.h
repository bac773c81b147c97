#pragma once

#include "bake/jobs/job.h"
#include "bake/props/solids.h"

namespace vornly::bake {

/// Forms put together as a model: a node for each part, and a draw call for each material of a part.
class Prop {
 public:
  using Material = ModelData::Material;

  Prop() = default;
  /// A lone form is a prop.
  Prop(const Form& form, const Material& material = {}) { Add(form, material); }

  /// To the part named "Mesh". Forms whose materials have the same name are drawn together.
  Prop& Add(const Form& form, const Material& material = {}) {
    return AddPart("Mesh", kZero, form, material);
  }
  /// To a node that a game can find, hide or turn about `pivot`. The form is given in the prop's own space.
  Prop& AddPart(const std::string& name, Vec3 pivot, const Form& form, const Material& material = {});

  /// How much creases, and what is near the ground, are darkened; 0 skips the work.
  Prop& Shade(float strength);
  /// It does not stand on the ground, so the ground does not shade it.
  Prop& Floating();

  ModelData Build() const;

 private:
  struct Batch {
    std::string part;
    Vec3 pivot;
    Material material;
    Form form;
  };

  std::vector<Batch> batches_;
  float shade_ = 0.55f;
  bool grounded_ = true;
};

inline const Prop::Material kShiny{.name = "Shiny", .gloss = 0.6f};
inline const Prop::Material kGlowing{.name = "Glowing", .unlit = true};

using PropRecipes = std::vector<std::pair<std::string, std::function<Prop()>>>;

/// A job for each prop, named as its model. `source` is the file or folder that holds the recipes.
void AddPropJobs(Jobs& jobs, const std::string& source, const PropRecipes& recipes);

}  // namespace vornly::bake
