#pragma once

#include <string>

#include "engine/render/material.h"

namespace vornly::fur {

/// The default fur material of the pipeline that draws, taking over the body's texture and colour.
namespace DefaultMaterialLoader {

bool IsHighDefinitionPipeline();
bool IsUniversalPipeline();
/// "BuiltInDefaultFur", "UniversalDefaultFur" or "HighDefinitionDefaultFur", with the postfix.
std::string MaterialName(const std::string& materialPostfix);
/// None, logged, when the pipeline has no such material.
Asset<Material> loadDefaultMaterial(const std::string& materialPostfix, const Material* body);

}  // namespace DefaultMaterialLoader
}  // namespace vornly::fur
