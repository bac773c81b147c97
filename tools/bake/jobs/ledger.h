#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vornly::bake {

/// What a job last made, and from what.
struct Receipt {
  std::string inputs;   // fingerprint; empty when the job must run again
  std::string outputs;  // fingerprint
  std::vector<std::string> files;
};

/// Receipts by job name, kept in the assets folder.
using Ledger = std::map<std::string, Receipt>;

/// Empty when it is missing or damaged, so that everything is baked.
Ledger LoadLedger(const std::filesystem::path& assets);
void SaveLedger(const std::filesystem::path& assets, const Ledger& ledger);

/// Writes a file safely, making its folder if need be. Throws when it cannot.
void WriteAsset(const std::filesystem::path& path, std::string_view bytes);

}  // namespace vornly::bake
