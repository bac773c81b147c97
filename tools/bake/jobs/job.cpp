/*
 * Holds the helpers through which jobs take in files and hand over results. Models and pictures
 * are encoded at once and kept as bytes in the `Output`, under a path with its ending. The readers
 * turn a failed read into an exception that names what was asked for, since a job fails by
 * throwing.
 */
#include "bake/jobs/job.h"

#include <fmt/format.h>

#include "engine/core/file.h"
#include "engine/resources/gltf.h"

namespace vornly::bake {

namespace fs = std::filesystem;

void Output::AddModel(const std::string& name, const ModelData& model) {
  AddFile(name + ".glb", EncodeGlb(model));
}

void Output::AddPicture(const std::string& name, const Bitmap& picture) {
  AddFile(name + ".png", picture.EncodePng());
}

const fs::path& ProjectFolder() {
  static const fs::path folder = VORNLY_PROJECT_FOLDER;
  return folder;
}

std::string ReadInput(const fs::path& path) {
  // An absolute `path` replaces the project's folder in this join, so callers may pass either
  // kind.
  auto bytes = ReadFile(ProjectFolder() / path);
  if (!bytes) throw std::runtime_error(fmt::format("{} cannot be read", path.string()));
  return std::move(*bytes);
}

Json ReadJsonInput(const fs::path& path) {
  try {
    return Json::Parse(ReadInput(path));
  } catch (const JsonError& fault) {
    throw JsonError(fmt::format("{}: {}", path.string(), fault.what()));
  }
}

ModelData ReadBakedModel(std::string_view name) {
  auto model = ReadModelData(name);
  if (!model) throw std::runtime_error(fmt::format("the model {} cannot be read", name));
  return std::move(*model);
}

std::vector<std::string> ListJsonInputs(const fs::path& folder) {
  std::vector<std::string> names;
  // Subfolders are not entered.
  for (const auto& entry : fs::directory_iterator(ProjectFolder() / folder)) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace vornly::bake
