/*
 * Runs the baker from the command line: it reads the options, bakes what is out of date and, with
 * `show`, draws a contact sheet afterwards. The engine is started only when a GPU job or the sheet
 * first needs it, and both then share it. The exit code is 1 when a job failed or an exception got
 * out.
 */
#include <CLI/CLI.hpp>

#include "bake/all_jobs.h"
#include "bake/jobs/ledger.h"
#include "bake/jobs/runner.h"
#include "bake/pictures/contact_sheet.h"
#include "engine/core/log.h"
#include "engine/core/stopwatch.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"

int main(int argc, char** argv) try {
  using namespace vornly;
  // On Linux this path leads to the running program's own file, so its write time stands for when
  // the program was built.
  bake::RunOptions options{.assets = Resources::Folder(),
                           .program_built = std::filesystem::last_write_time("/proc/self/exe")};
  bool verbose = false;
  CLI::App command("Bakes the assets that are out of date.");
  command.add_option("--assets", options.assets, "The folder to bake into");
  command.add_option("--again", options.again, "Also run the jobs whose names start like this");
  command.add_flag("--verbose", verbose, "Name each job that runs");

  std::filesystem::path sheet_file;
  bake::SheetOptions sheet;
  CLI::App& show = *command.add_subcommand("show", "Then draw a contact sheet");
  show.add_option("file", sheet_file, "The PNG file to write")->required();
  show.add_option("models", sheet.models, "Names, or folders of them")->required();
  show.add_option("--clips", sheet.clip_file, "Show them moving to this model's clips");
  show.add_option("--only", sheet.clips, "Just these clips");
  show.add_option("--cell", sheet.cell, "Pixels across each picture")->check(CLI::Range(16, 2048));
  show.add_option("--columns", sheet.columns, "Pictures in a row")->check(CLI::Range(1, 64));
  show.add_option("--yaw", sheet.yaw, "Degrees round from the front");
  CLI11_PARSE(command, argc, argv);
  if (verbose) Log::SetPrintedLevel(Log::Level::Info);
  // Has to follow the parsing and precede the jobs, so that models are loaded from the same folder
  // that they are baked into.
  Resources::SetFolder(options.assets);

  // The engine gets a data folder of its own, to keep it away from the player's.
  std::optional<Engine> engine;
  options.start_gpu = [&] {
    // Both the runner and `show` may call this, and the test keeps the second call from replacing
    // a running engine.
    if (!engine) engine.emplace(EngineOptions{.data_folder = options.assets / ".engine"});
  };
  options.run_frame = [&] { engine->RunFrame(1 / 45.f, false); };

  const Stopwatch stopwatch;
  const bake::RunReport report = bake::RunJobs(bake::AllJobs(), options);
  if (report.baked > 0)
    fmt::print("Baked {} jobs in {:.1f} s\n", report.baked, stopwatch.milliseconds() / 1000);
  // True when the subcommand was given. The sheet is drawn even after failed jobs.
  if (show) {
    options.start_gpu();
    // `WriteAsset` creates the parent folder, and a bare "sheet.png" has none until it is made
    // absolute.
    bake::WriteAsset(absolute(sheet_file), bake::RenderContactSheet(sheet).EncodePng());
  }
  return report.failed > 0;
} catch (const std::exception& fault) {
  vornly::Log::Error("{}", fault.what());
  return 1;
}
