#pragma once

#include "bake/jobs/job.h"

namespace vornly::bake {

struct RunOptions {
  std::filesystem::path assets;
  std::filesystem::path project = ProjectFolder();
  /// Jobs whose names start with one of these run even when nothing has changed.
  std::vector<std::string> again;
  /// Code edited after this is not in the running program, so what is baked "from" it is not trusted next
  /// time.
  std::filesystem::file_time_type program_built = std::filesystem::file_time_type::max();
  /// Called once, before the first job that needs the GPU.
  std::function<void()> start_gpu = [] {};
  /// One frame of the engine that `start_gpu` started, for the jobs that wait on routines.
  std::function<void()> run_frame = [] {};
};

struct RunReport {
  int baked = 0;
  int failed = 0;  // each is logged
};

/// Runs the jobs that are out of date, each after those it reads, and deletes the files that no job makes any
/// more. Throws when the list itself is wrong.
RunReport RunJobs(const Jobs& jobs, const RunOptions& options);

}  // namespace vornly::bake
