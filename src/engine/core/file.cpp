#include "engine/core/file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace vornly {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  return {};
}

/// Opens `path`, writes `bytes` and waits until the disk has them.
std::error_code WriteAndSync(const fs::path& path, int flags, std::string_view bytes) {
  const int file = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (file < 0) return LastError();
  std::error_code error = WriteAll(file, bytes);
  if (!error && ::fsync(file) != 0) error = LastError();
  if (::close(file) != 0 && !error) error = LastError();
  return error;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::string bytes;
  char block[1 << 16];
  ssize_t count;
  while ((count = ::read(file, block, sizeof block)) != 0) {
    if (count > 0) bytes.append(block, count);
    if (count < 0 && errno != EINTR) break;
  }
  ::close(file);
  if (count != 0) return std::nullopt;
  return bytes;
}

std::error_code WriteFileSafely(const fs::path& path, std::string_view bytes) {
  const fs::path draft = fs::path(path).concat(".draft");
  std::error_code error = WriteAndSync(draft, O_WRONLY | O_CREAT | O_TRUNC, bytes);
  if (!error && std::rename(draft.c_str(), path.c_str()) != 0) error = LastError();
  if (error) {
    ::unlink(draft.c_str());
    return error;
  }
  return WriteAndSync(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY, {});
}

std::optional<fs::path> SetFileAside(const fs::path& path) {
  std::error_code error;
  fs::path aside = fs::path(path).concat(".damaged");
  for (int n = 2; fs::exists(aside, error); ++n) aside = fs::path(path).concat(fmt::format(".{}.damaged", n));
  fs::rename(path, aside, error);
  if (error) return std::nullopt;
  return aside;
}

}  // namespace vornly
