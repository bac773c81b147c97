#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/cache.h"
#include "engine/resources/model_data.h"

// Model files are binary glTF. Handedness, winding, the uv origin and the colour space are converted here and
// nowhere else.
namespace vornly {

/// The bytes of a .glb file. Any thread.
std::string EncodeGlb(const ModelData& model);
/// None, with a logged error that gives `name`, when the bytes are damaged. Any thread.
std::optional<ModelData> DecodeGlb(std::string_view bytes, std::string_view name);

/// Reads a resource afresh; none, with a logged error, when it is missing or damaged. Any thread.
std::optional<ModelData> ReadModelData(std::string_view name);
/// The same, read once and shared. Main thread only.
Asset<ModelData> LoadModelData(std::string_view name);

}  // namespace vornly
