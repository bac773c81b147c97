#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace vornly::bake {

/// Tells whether content has changed. It is no defence against forgery.
class Fingerprint {
 public:
  Fingerprint& Add(std::string_view bytes);
  std::string ToString() const;

 private:
  uint64_t hash_ = 0xcbf29ce484222325;
};

/// Fingerprints files and folders, each only once.
class InputScanner {
 public:
  struct Scan {
    std::string fingerprint;
    std::filesystem::file_time_type newest_code = std::filesystem::file_time_type::min();
  };

  /// Throws when there is nothing at `path`.
  const Scan& Get(const std::filesystem::path& path);

 private:
  std::map<std::filesystem::path, Scan> scans_;
};

}  // namespace vornly::bake
