#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole files, as strings of bytes. Any thread.
namespace vornly {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes beside `path`, syncs, renames over it and syncs the folder, so a crash or a full disk leaves the
/// file wholly old or wholly new. The folder must exist. Answers what went wrong, if anything.
[[nodiscard]] std::error_code WriteFileSafely(const std::filesystem::path& path, std::string_view bytes);

/// Moves a damaged file to a free name that ends in ".damaged", and answers that name.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& path);

}  // namespace vornly
