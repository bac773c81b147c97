#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The baked assets. A name is a path inside their folder without the file's ending: "Sounds/Click".
/// Any thread, once the folder is set.
namespace vornly::Resources {

/// At first "assets" beside the program.
const std::filesystem::path& Folder();
void SetFolder(std::filesystem::path folder);

bool Exists(std::string_view name, std::string_view ending);
/// None, with a logged error, when it is missing or the name leads out of the folder.
std::optional<std::string> Read(std::string_view name, std::string_view ending);
/// The names of the files with this ending in a folder and below it, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view ending);

}  // namespace vornly::Resources
