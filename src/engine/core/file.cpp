#include "engine/core/file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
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

/// `<file>.<writer>.draft`: each writer has its own, so no two ever write into one.
fs::path DraftOf(const fs::path& path, std::string_view writer) {
  return fs::path(path).concat(fmt::format(".{}{}draft", writer, writer.empty() ? "" : "."));
}

/// Whether the process that `writer` names has ended. An unnamed draft is from an older game, which wrote
/// one for all.
bool HasEnded(const std::string& writer) {
  if (writer.empty()) return true;
  int pid = 0;
  char rest = 0;
  if (std::sscanf(writer.c_str(), "%d.%*u%c", &pid, &rest) != 1 || pid <= 0) return false;
  return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

/// Removes the drafts of `path` whose writers are gone.
void ClearDeadDrafts(const fs::path& path) {
  const std::string prefix = path.filename().string() + ".", ending = "draft";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(path.has_parent_path() ? path.parent_path() : ".", error)) {
    const std::string name = entry.path().filename();
    if (name.size() < prefix.size() + ending.size() || !name.starts_with(prefix) || !name.ends_with(ending))
      continue;
    std::string writer = name.substr(prefix.size(), name.size() - prefix.size() - ending.size());
    if (!writer.empty() && !writer.ends_with('.')) continue;
    if (!writer.empty()) writer.pop_back();
    if (HasEnded(writer)) ::unlink(entry.path().c_str());
  }
}

/// `name.ext`, then `name-2.ext`, `name-3.ext` and so on.
fs::path Numbered(const fs::path& path, int number) {
  if (number == 1) return path;
  return path.parent_path() / fmt::format("{}-{}{}", path.stem().string(), number, path.extension().string());
}

/// Renames `from` to the first free one of `to`'s numbered names, never over another file.
std::optional<fs::path> MoveToFreeName(const fs::path& from, const fs::path& to, std::error_code& error) {
  for (int number = 1;; ++number) {
    const fs::path name = Numbered(to, number);
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return name;
    if (errno == EINVAL || errno == ENOSYS) {
      // A file system that cannot refuse to replace: look first.
      if (fs::exists(name, error)) continue;
      fs::rename(from, name, error);
      return error ? std::nullopt : std::optional(name);
    }
    if (errno != EEXIST) {
      error = LastError();
      return std::nullopt;
    }
  }
}

/// Writes a draft of its own beside `path`, syncs it, lets `place` put it where it belongs, and syncs the
/// folder. A draft that could not be placed is removed.
template <class Place>
std::error_code WriteThrough(const fs::path& path, std::string_view bytes, const Place& place) {
  ClearDeadDrafts(path);
  static std::atomic<unsigned> drafts = 0;
  const fs::path draft = DraftOf(path, fmt::format("{}.{}", ::getpid(), drafts++));
  std::error_code error = WriteAndSync(draft, O_WRONLY | O_CREAT | O_EXCL, bytes);
  if (!error) error = place(draft);
  if (error) {
    ::unlink(draft.c_str());
    return error;
  }
  return WriteAndSync(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY, {});
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code ignored;
  return ReadFile(path, ignored);
}

std::optional<std::string> ReadFile(const fs::path& path, std::error_code& error, size_t limit) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) {
    error = LastError();
    return std::nullopt;
  }
  error = {};
  std::string bytes;
  struct stat status {};
  if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
    if (static_cast<uintmax_t>(status.st_size) > limit)
      error = std::make_error_code(std::errc::file_too_large);
    if (!error) bytes.reserve(status.st_size);
  }
  char block[1 << 16];
  while (!error) {
    const ssize_t count = ::read(file, block, sizeof block);
    if (count == 0) break;
    if (count < 0 && errno != EINTR) error = LastError();
    if (count > 0 && bytes.size() + count > limit) error = std::make_error_code(std::errc::file_too_large);
    if (count > 0 && !error) bytes.append(block, count);
  }
  ::close(file);
  if (error) return std::nullopt;
  return bytes;
}

std::error_code WriteFileSafely(const fs::path& path, std::string_view bytes) {
  return WriteThrough(path, bytes, [&](const fs::path& draft) {
    return std::rename(draft.c_str(), path.c_str()) == 0 ? std::error_code() : LastError();
  });
}

std::optional<fs::path> WriteNewFile(const fs::path& path, std::string_view bytes, std::error_code& error) {
  std::optional<fs::path> written;
  error = WriteThrough(path, bytes, [&](const fs::path& draft) {
    std::error_code moved;
    written = MoveToFreeName(draft, path, moved);
    return moved;
  });
  return error ? std::nullopt : written;
}

std::optional<fs::path> SetFileAside(const fs::path& path) {
  std::error_code ignored;
  return MoveToFreeName(path, fs::path(path).concat(".damaged"), ignored);
}

}  // namespace vornly
