/*
 * Maps resource names to files below one root folder and reads, tests or lists them. `Exists`,
 * `Read` and `List` go through `Resolve`, which refuses unsuitable names before the disk is
 * touched. The root is found on first use and can be replaced with `SetFolder`.
 */
#include "engine/resources/resources.h"

#include <algorithm>

#include "engine/core/file.h"
#include "engine/core/log.h"

namespace vornly::Resources {
namespace {

namespace fs = std::filesystem;

/// Beside the program in a build, and under share/ once installed.
fs::path FindRoot() {
  // With an error code a failed lookup gives an empty path or false instead of throwing.
  std::error_code ignored;
  const fs::path program = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  // A program in /usr/bin looks in /usr/share/vornly/assets. The folder beside the program wins if
  // both exist, and is also the answer if neither does.
  const fs::path installed = program.parent_path() / "share" / "vornly" / "assets";
  return !fs::exists(program / "assets", ignored) && fs::exists(installed, ignored) ? installed
                                                                                    : program / "assets";
}

fs::path& Root() {
  static fs::path root = FindRoot();
  return root;
}

/// Names can come from the settings store, so they are not trusted.
std::optional<fs::path> Resolve(std::string_view name, std::string_view ending) {
  const fs::path relative = fs::path(name).concat(ending);
  // Compares whole path parts, so "a..b" passes while "a/../b" does not.
  const bool climbs = std::find(relative.begin(), relative.end(), "..") != relative.end();
  if (climbs || relative.is_absolute() || name.find('\0') != name.npos) return std::nullopt;
  return Root() / relative;
}

}  // namespace

const fs::path& Folder() { return Root(); }

void SetFolder(fs::path folder) { Root() = std::move(folder); }

bool Exists(std::string_view name, std::string_view ending) {
  std::error_code ignored;
  const auto path = Resolve(name, ending);
  return path && fs::is_regular_file(*path, ignored);
}

std::optional<std::string> Read(std::string_view name, std::string_view ending) {
  const auto path = Resolve(name, ending);
  auto bytes = path ? ReadFile(*path) : std::nullopt;
  if (!bytes) Log::Error("There is no resource named {}{}", name, ending);
  return bytes;
}

std::vector<std::string> List(std::string_view folder, std::string_view ending) {
  std::vector<std::string> names;
  const auto path = Resolve(folder, "");
  if (!path) return names;
  std::error_code ignored;
  // A folder that cannot be opened gives an empty range, and so an empty list.
  for (const auto& entry : fs::recursive_directory_iterator(*path, ignored)) {
    if (entry.path().extension() != ending) continue;
    // Names are relative to the root and not to `folder`, so they can be handed straight to `Read`
    // with the same ending.
    names.push_back(entry.path().lexically_relative(Root()).replace_extension().generic_string());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace vornly::Resources
