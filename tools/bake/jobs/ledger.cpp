/*
 * Keeps the receipts of past bakes in a JSON file inside the assets folder. Loading rebuilds them
 * by job name, and saving writes the whole ledger anew through `WriteAsset`, which also serves for
 * the baked files themselves.
 */
#include "bake/jobs/ledger.h"

#include "engine/core/file.h"
#include "engine/core/json.h"

namespace vornly::bake {
namespace {

constexpr const char* kFileName = ".ledger";

}  // namespace

Ledger LoadLedger(const std::filesystem::path& assets) {
  // The try surrounds the whole loop, so one entry that raises a `JsonError` discards all the
  // receipts and not just its own.
  try {
    Ledger ledger;
    const Json json = Json::Parse(ReadFile(assets / kFileName).value_or(""));
    for (const auto& [job, entry] : json.members()) {
      Receipt& receipt =
          ledger[job] = {entry["inputs"].As<std::string>(), entry["outputs"].As<std::string>()};
      for (const Json& file : entry["files"].items()) receipt.files.push_back(file.As<std::string>());
    }
    return ledger;
  } catch (const JsonError&) {
    return {};
  }
}

void SaveLedger(const std::filesystem::path& assets, const Ledger& ledger) {
  Json::Members jobs;
  for (const auto& [job, receipt] : ledger) {
    jobs.emplace_back(job, Json::Members{{"inputs", receipt.inputs},
                                         {"outputs", receipt.outputs},
                                         {"files", Json::Array(receipt.files.begin(), receipt.files.end())}});
  }
  WriteAsset(assets / kFileName, Json(std::move(jobs)).Dump(1));
}

void WriteAsset(const std::filesystem::path& path, std::string_view bytes) {
  // Folders that already exist are no error here.
  std::filesystem::create_directories(path.parent_path());
  if (const auto error = WriteFileSafely(path, bytes)) throw std::system_error(error, path.string());
}

}  // namespace vornly::bake
