/*
 * Queues jobs that copy ready-made files into the output: JSON from the project's data folder, and
 * two fonts from the system's folders. The jobs are only described here, and the reading happens
 * when their `run` is called. Icon names are the exception to plain copying, as they are parsed
 * out of a stylesheet and written as JSON.
 */
#include "bake/copies.h"

#include <cstdio>
#include <sstream>

namespace vornly::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTextFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kIconFont =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
constexpr const char* kIconNames = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

// Walks folders by calling itself, with `name` kept relative to data/ so that it also serves as
// the output's name. Files other than .json are skipped silently.
void CopyData(const fs::path& name, Output& output) {
  const fs::path source = "data" / name;
  if (fs::is_directory(ProjectFolder() / source)) {
    for (const auto& entry : fs::directory_iterator(ProjectFolder() / source)) {
      CopyData(name / entry.path().filename(), output);
    }
  } else if (name.extension() == ".json") {
    // The parsed value is dropped, and the text is copied as it stands.
    ReadJsonInput(source);  // a slip of the hand should stop the build, not the game
    output.AddFile(name, ReadInput(source));
  }
}

Json ReadIconNames() {
  Json::Members icons;
  std::istringstream lines(ReadInput(kIconNames));
  for (std::string line; std::getline(lines, line);) {
    char name[100];
    unsigned code = 0;
    // A line such as `"star": e838` gives "star" the number 59448. Lines that don't yield both
    // values are passed over, and the 99 leaves room for the closing zero in `name`.
    if (std::sscanf(line.c_str(), " \"%99[^\"]\": %x", name, &code) == 2)
      icons.emplace_back(name, int64_t{code});
  }
  return icons;
}

}  // namespace

void AddDataJobs(Jobs& jobs) {
  for (const auto& entry : fs::directory_iterator(ProjectFolder() / "data")) {
    const std::string name = entry.path().filename();
    // The cast matters because `isupper` is undefined for a negative char.
    if (!std::isupper(static_cast<unsigned char>(name[0]))) continue;
    // The lambda keeps its own copy of `name`, since the loop's string ends with each round.
    jobs.push_back({.name = "Data/" + name, .inputs = {"data/" + name}, .run = [name](Output& output) {
                      CopyData(name, output);
                    }});
  }
}

void AddFontJobs(Jobs& jobs) {
  jobs.push_back({.name = "Fonts",
                  .inputs = {kTextFont, kIconFont, kIconNames, "tools/bake/copies.cpp"},
                  .run = [](Output& output) {
                    output.AddFile("Fonts/Text.ttf", ReadInput(kTextFont));
                    output.AddFile("Fonts/Icons.ttf", ReadInput(kIconFont));
                    output.AddFile("Fonts/Icons.json", ReadIconNames().Dump());
                  }});
}

}  // namespace vornly::bake
