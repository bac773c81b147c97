/*
 * Reads models from the resources, either afresh for the caller or once through a shared cache.
 */
#include "engine/resources/gltf.h"

#include "engine/resources/resources.h"

namespace vornly {

std::optional<ModelData> ReadModelData(std::string_view name) {
  const auto bytes = Resources::Read(name, ".glb");
  return bytes ? DecodeGlb(*bytes, name) : std::nullopt;
}

Asset<ModelData> LoadModelData(std::string_view name) {
  // Nothing trims this cache, so a model, or a failure to load it, stays for the whole run.
  static Cache<ModelData> cache;
  return cache.Get(name, [name]() -> Asset<ModelData> {
    auto model = ReadModelData(name);
    return model ? std::make_shared<const ModelData>(std::move(*model)) : nullptr;
  });
}

}  // namespace vornly
