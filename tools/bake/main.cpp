#include <CLI/CLI.hpp>

#include "bake/all_jobs.h"
#include "bake/jobs/runner.h"
#include "engine/core/log.h"
#include "engine/core/stopwatch.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"

int main(int argc, char** argv) try {
  using namespace vornly;
  bake::RunOptions options{.assets = Resources::Folder(),
                           .program_built = std::filesystem::last_write_time("/proc/self/exe")};
  bool verbose = false;
  CLI::App command("Bakes the assets that are out of date.");
  command.add_option("--assets", options.assets, "The folder to bake into");
  command.add_option("--again", options.again, "Also run the jobs whose names start like this");
  command.add_flag("--verbose", verbose, "Name each job that runs");
  CLI11_PARSE(command, argc, argv);
  if (verbose) Log::SetPrintedLevel(Log::Level::Info);
  Resources::SetFolder(options.assets);

  // The engine gets a data folder of its own, to keep it away from the player's.
  std::optional<Engine> engine;
  options.start_gpu = [&] { engine.emplace(EngineOptions{.data_folder = options.assets / ".engine"}); };

  const Stopwatch stopwatch;
  const bake::RunReport report = bake::RunJobs(bake::AllJobs(), options);
  if (report.baked > 0)
    fmt::print("Baked {} jobs in {:.1f} s\n", report.baked, stopwatch.milliseconds() / 1000);
  return report.failed > 0;
} catch (const std::exception& fault) {
  vornly::Log::Error("{}", fault.what());
  return 1;
}
