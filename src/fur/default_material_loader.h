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
/// The material of the coat's motion-vector object: none in the universal pipeline, which has no such object.
/// No program of ours writes motion vectors, so it is the fur's own look, cut out as the fur is.
Asset<Material> loadMotionVectorMaterial(const Material* fur);

}  // namespace DefaultMaterialLoader
}  // namespace vornly::fur
