/*
 * Hashes content so that changes can be noticed. A folder's fingerprint is built recursively from
 * the names and fingerprints of its entries, so a rename counts as a change too. Results are kept
 * as long as the scanner lives, and a file edited after its first scan is not read again.
 */
#include "bake/jobs/fingerprint.h"

#include <fmt/format.h>

#include <set>

#include "bake/jobs/job.h"

namespace vornly::bake {

namespace fs = std::filesystem;

Fingerprint& Fingerprint::Add(std::string_view bytes) {
  constexpr uint64_t kPrime = 0x100000001b3;
  for (unsigned char byte : bytes) hash_ = (hash_ ^ byte) * kPrime;
  // The length separates neighbouring pieces: "ab" then "c" must not hash like "a" then "bc".
  hash_ = (hash_ ^ bytes.size()) * kPrime;
  return *this;
}

std::string Fingerprint::ToString() const { return fmt::format("{:016x}", hash_); }

const InputScanner::Scan& InputScanner::Get(const fs::path& path) {
  if (const auto known = scans_.find(path); known != scans_.end()) return known->second;
  Scan scan;
  Fingerprint fingerprint;
  if (fs::is_directory(path)) {
    // Directory order is unspecified; the set sorts it, so that equal folders hash alike.
    for (const fs::path& entry : std::set<fs::path>(fs::directory_iterator(path), {})) {
      const Scan& inner = Get(entry);
      fingerprint.Add(entry.filename().string()).Add(inner.fingerprint);
      scan.newest_code = std::max(scan.newest_code, inner.newest_code);
    }
  } else {
    fingerprint.Add(ReadInput(path));
    if (path.extension() == ".cpp") scan.newest_code = fs::last_write_time(path);
  }
  scan.fingerprint = fingerprint.ToString();
  return scans_[path] = scan;
}

}  // namespace vornly::bake
