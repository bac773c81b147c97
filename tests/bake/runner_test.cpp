/*
 * Bakes two small jobs in a temporary folder and counts how many run after each change. "Dough"
 * depends on the recipes folder and "Bread" on what "Dough" made, so the counts show how far a
 * change travels. What was baked is remembered between runs in a ledger among the assets. Tests
 * change the recipes, the options or the job list and then run again.
 */
#include "bake/jobs/runner.h"

#include <gmock/gmock.h>

#include <thread>

#include "bake/jobs/ledger.h"
#include "engine/core/file.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace vornly::bake {
namespace {

/// "Dough" takes the first letter of a recipe, and "Bread" reads it.
class BakeRunner : public ::testing::Test {
 protected:
  BakeRunner() { Edit("recipes/dough.cpp", "wheat"); }

  void Edit(const std::string& file, std::string_view text) { WriteAsset(options_.project / file, text); }
  std::string Baked(const std::string& file) { return ReadFile(options_.assets / file).value_or("missing"); }
  int Run() { return RunJobs(jobs_, options_).baked; }

  testing::LogCapture log_;
  testing::TempFolder folder_;
  // Reads the path of `folder_`, which therefore has to be declared first.
  RunOptions options_{.assets = folder_.path() / "assets", .project = folder_.path()};
  // Listed before the job it reads, so running in list order would bake "missing!" the first time.
  Jobs jobs_{{.name = "Bread",
              .reads = {"Dough"},
              .run = [this](Output& output) { output.AddFile("Shop/Bread", Baked("Dough") + "!"); }},
             {.name = "Dough", .inputs = {"recipes"}, .run = [this](Output& output) {
                // An empty recipe makes `at` throw, which is how the failure test below breaks
                // this job.
                output.AddFile("Dough", {ReadInput(options_.project / "recipes/dough.cpp").at(0)});
              }}};
};

TEST_F(BakeRunner, RunsOnlyWhatAChangeReaches) {
  EXPECT_EQ(Run(), 2);
  EXPECT_EQ(Baked("Shop/Bread"), "w!");
  Edit("recipes/dough.cpp", "wheat");
  EXPECT_EQ(Run(), 0) << "the content is the same";
  Edit("recipes/notes/new.txt", "");
  EXPECT_EQ(Run(), 1) << "the dough comes out the same";
  Edit("recipes/dough.cpp", "rye");
  EXPECT_EQ(Run(), 2);
  EXPECT_EQ(Baked("Shop/Bread"), "r!");
  // A missing output brings back the job that made it, and no other.
  std::filesystem::remove(options_.assets / "Shop/Bread");
  EXPECT_EQ(Run(), 1);
  // A ledger that cannot be parsed counts for nothing, so both jobs run.
  Edit("assets/.ledger", "{");
  EXPECT_EQ(Run(), 2);
}

TEST_F(BakeRunner, DoesNotTrustAProgramOlderThanItsRecipes) {
  // The recipe is one second newer than the program here, and after the change below one second
  // older. "Dough" then bakes once more though its recipe is the same, and "Bread" stays because
  // the dough did not change.
  options_.program_built = last_write_time(options_.project / "recipes/dough.cpp") - std::chrono::seconds(1);
  Run();
  options_.program_built += std::chrono::seconds(2);
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Run(), 0);
}

TEST_F(BakeRunner, DeletesWhatARemovedJobMadeAndNothingElse) {
  Run();
  Edit("assets/shader", "kept");
  // Takes out "Bread". Its file goes because an earlier run made it, while the shader was never
  // any job's output.
  jobs_.erase(jobs_.begin());
  Run();
  EXPECT_EQ(Baked("Shop/Bread"), "missing");
  EXPECT_EQ(Baked("Dough"), "w");
  EXPECT_EQ(Baked("shader"), "kept");
}

TEST_F(BakeRunner, AFailureStopsItsReadersKeepsOldFilesAndIsTriedAgain) {
  Run();
  Edit("recipes/dough.cpp", "");
  for (int attempt = 0; attempt < 2; ++attempt) {
    // "Dough" fails and takes "Bread" with it. The second attempt must fail in the same way, so a
    // failure is not remembered as done.
    EXPECT_EQ(RunJobs(jobs_, options_).failed, 2);
    EXPECT_EQ(log_.TakeErrors("Dough"), 2);
    EXPECT_EQ(Baked("Shop/Bread"), "w!");
  }
  Edit("recipes/dough.cpp", "oats");
  EXPECT_EQ(Run(), 2);
}

TEST_F(BakeRunner, ThreadedJobsLeaveTheGpuToTheMainThreadAndStartItOnlyWhenNeeded) {
  int starts = 0;
  options_.start_gpu = [&] { ++starts; };
  for (int i = 0; i < 8; ++i) {
    // The thread's id is captured here, on the main thread. Even jobs ask for the GPU and must run
    // on it, while odd ones may run anywhere.
    const auto run = [i, main = std::this_thread::get_id()](Output&) {
      EXPECT_TRUE(i % 2 || std::this_thread::get_id() == main);
    };
    jobs_.push_back({.name = std::to_string(i), .needs_gpu = i % 2 == 0, .run = run});
  }
  EXPECT_EQ(Run(), 10);
  Edit("recipes/dough.cpp", "rye");
  // Rebakes the two fixture jobs, which need no GPU, so the count of starts stays at 1.
  Run();
  EXPECT_EQ(starts, 1);
}

TEST_F(BakeRunner, RefusesAListThatContradictsItself) {
  jobs_.push_back(jobs_[1]);
  EXPECT_THROW(Run(), std::runtime_error) << "one name twice";
  // Now the name is its own but the output is still "Dough", so two jobs claim one file. Reading
  // "Bread" makes this one run last, and it alone fails.
  jobs_[2].name = "Rival";
  jobs_[2].reads = {"Bread"};
  EXPECT_EQ(RunJobs(jobs_, options_).failed, 1);
  EXPECT_EQ(log_.TakeErrors("by another job"), 1);
  jobs_[1].reads = {"Bread"};
  EXPECT_THROW(Run(), std::runtime_error) << "a circle";
}

}  // namespace
}  // namespace vornly::bake
