#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/resources/model_data.h"

namespace vornly::bake {

/// What a job makes. Nothing reaches the assets folder unless the whole job succeeds.
class Output {
 public:
  /// `path` is inside the assets folder, with its ending: "Sounds/Click.wav".
  void AddFile(const std::string& path, std::string bytes) { files_[path] = std::move(bytes); }
  /// These two take a resource's name: "Nature/Bush".
  void AddModel(const std::string& name, const ModelData& model);
  void AddPicture(const std::string& name, const Bitmap& picture);

  const std::map<std::string, std::string>& files() const { return files_; }

 private:
  std::map<std::string, std::string> files_;
};

/// A piece of baking. It runs again only when something that it declares has changed, so it must declare the
/// code of its recipe as well as its data.
struct Job {
  std::string name;
  /// Files and folders, from the project's root: "data/tunes/meadow.json", "tools/bake/sound".
  std::vector<std::string> inputs;
  /// The jobs whose output it loads through `Resources`.
  std::vector<std::string> reads;
  /// It then runs on the main thread, with a windowless `Engine`. Other jobs run on any thread.
  bool needs_gpu = false;
  /// Fails by throwing.
  std::function<void(Output&)> run;
};

using Jobs = std::vector<Job>;

/// An input of every job that makes a model.
inline constexpr const char* kModelWriter = "src/engine/resources/gltf_writer.cpp";

/// The project's root, where `Job::inputs` start.
const std::filesystem::path& ProjectFolder();

/// These throw, naming the file, when it is missing or damaged.
std::string ReadInput(const std::filesystem::path& path);
Json ReadJsonInput(const std::filesystem::path& path);
/// A model made by one of the job's `reads`.
ModelData ReadBakedModel(std::string_view name);

/// For a job that needs the GPU: frames of its engine, as the game runs them, until `done` holds; false when
/// `seconds` of wall time pass first.
bool RunFramesUntil(const std::function<bool()>& done, float seconds);

/// The names, without the ending, of the JSON files in one of the project's folders, sorted.
std::vector<std::string> ListJsonInputs(const std::filesystem::path& folder);

}  // namespace vornly::bake
