/*
 * Puts together the fur material in code: the pipeline's name, fixed when the program is built,
 * and the caller's postfix form a name, and that name picks the blend mode and whether the
 * UNSHADOWED keyword is set. The body's colour and texture are then laid over the result. A null
 * answer means an unknown name or a missing strand texture.
 */
#include "fur/default_material_loader.h"

#include "engine/core/log.h"
#include "engine/render/rendering.h"

namespace vornly::fur::DefaultMaterialLoader {
namespace {

constexpr std::string_view kPipeline = Rendering::kPipelineName;

// The card texture's strands, and how the body's colours reach them.
Material FurMaterial(Material::Blend blend, bool shadowed) {
  Material fur{.blend = blend, .cutoff = 0.42f, .double_sided = true};
  fur.texture = Texture::Load("Fur/HairStrands");
  fur.vertex_shader = fur.fragment_shader = "fur/strands";
  if (!shadowed) fur.keywords.emplace_back("UNSHADOWED");
  return fur;
}

}  // namespace

bool IsHighDefinitionPipeline() { return kPipeline.find("HighDefinition") != std::string_view::npos; }
bool IsUniversalPipeline() { return kPipeline.find("Universal") != std::string_view::npos; }

std::string MaterialName(const std::string& materialPostfix) {
  // A pipeline name holding neither word counts as built-in, so the postfix "Strands" then gives
  // "BuiltInDefaultFurStrands".
  const char* pipeline = IsHighDefinitionPipeline() ? "HighDefinition"
                         : IsUniversalPipeline()    ? "Universal"
                                                    : "BuiltIn";
  return fmt::format("{}DefaultFur{}", pipeline, materialPostfix);
}

Asset<Material> loadDefaultMaterial(const std::string& materialPostfix, const Material* body) {
  const std::string name = MaterialName(materialPostfix);
  Material fur;
  if (name == "BuiltInDefaultFurStrands") {
    fur = FurMaterial(Material::Blend::Cutout, true);
  } else if (name == "UniversalDefaultFurStrands") {
    fur = FurMaterial(Material::Blend::Cutout, false);
  } else if (name == "HighDefinitionDefaultFurStrands") {
    // Matched by its ending, so one branch serves every pipeline: "UniversalDefaultFurCards"
    // becomes transparent and unshadowed, "BuiltInDefaultFurCards" transparent and shadowed.
    fur = FurMaterial(Material::Blend::Transparent, true);
  } else if (name.ends_with("DefaultFurCards")) {
    // The card preset's few broad cards blend at their edges, drawn far to near.
    fur = FurMaterial(Material::Blend::Transparent, !IsUniversalPipeline());
  } else {
    Log::Error("Could not find the fur shaders for this pipeline: no material {}", name);
    return nullptr;
  }
  if (!fur.texture) return nullptr;
  // Taken once, at this call; a colour given to the body later needs a new material.
  if (body) {
    fur.color = body->color;
    fur.second_texture = body->texture;
  }
  return Material::Create(std::move(fur));
}

Asset<Material> loadMotionVectorMaterial(const Material* fur) {
  if (IsUniversalPipeline() || !fur) return nullptr;
  // A separate copy, so setting this object's material up leaves the coat's own alone.
  return Material::Create(Material(*fur));
}

}  // namespace vornly::fur::DefaultMaterialLoader
