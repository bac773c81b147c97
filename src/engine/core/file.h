#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole files, as strings of bytes. Any thread, and any number of processes on one folder.
namespace vornly {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Says why there is none in `error`. A file of more than `limit` bytes is refused unread, as too large.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code& error,
                                    size_t limit = std::numeric_limits<size_t>::max());

/// Writes a draft of its own beside `path`, syncs, renames it over `path` and syncs the folder, so a crash,
/// a full disk or another writer leaves the file wholly old or wholly new. Drafts that a writer left when it
/// died go at the next write. The folder must exist. Answers what went wrong, if anything.
[[nodiscard]] std::error_code WriteFileSafely(const std::filesystem::path& path, std::string_view bytes);

/// As safely, a file that replaces none: when `path` is taken, `name-2.ext`, `name-3.ext` and so on. Answers
/// the name it took, or else says why in `error`.
std::optional<std::filesystem::path> WriteNewFile(const std::filesystem::path& path, std::string_view bytes,
                                                  std::error_code& error);

/// Moves a damaged file to a free name that ends in ".damaged", and answers that name.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& path);

}  // namespace vornly
