/*
 * Runs the jobs that are out of date and keeps the ledger in step with the assets folder. Jobs are
 * sorted into waves; each wave is planned on the calling thread, then its ordinary jobs run in
 * parallel and its GPU jobs one after another. `before_` stays as the last run left it, for
 * comparing and for deleting, while `ledger_` gathers this run's receipts. A job's exception
 * becomes a logged failure, and the jobs that read it then fail in their turn.
 */
#include "bake/jobs/runner.h"

#include <mutex>
#include <set>
#include <thread>

#include "bake/jobs/fingerprint.h"
#include "bake/jobs/ledger.h"
#include "engine/core/log.h"
#include "engine/core/parallel.h"
#include "engine/core/stopwatch.h"

namespace vornly::bake {
namespace {

// The frame of the engine that runs the GPU's jobs, while one of them runs. Each thread has its own, since
// the other jobs run side by side on workers and only the GPU's, on this thread, may run frames.
thread_local const std::function<void()>* running_frame = nullptr;

// The destructor clears the pointer even when the job throws, so no later call can reach a stale
// frame.
struct RunningFrame {
  explicit RunningFrame(const std::function<void()>* frame) { running_frame = frame; }
  ~RunningFrame() { running_frame = nullptr; }
};

using Wave = std::vector<const Job*>;

/// Each wave reads only from those before it.
std::vector<Wave> SortIntoWaves(const Jobs& jobs) {
  std::set<std::string> names, placed;
  for (const Job& job : jobs) {
    if (!names.insert(job.name).second) throw std::runtime_error("Two jobs are named " + job.name);
  }
  std::vector<Wave> waves;
  while (!names.empty()) {
    Wave& wave = waves.emplace_back();
    for (const Job& job : jobs) {
      // `placed` grows only after the whole list has been scanned, so a job never shares a wave
      // with one that it reads. If B reads A, the first wave is A and the second is B.
      const bool ready = std::ranges::all_of(job.reads, [&](auto& read) { return placed.contains(read); });
      // `erase` returns 0 for a job that an earlier wave already took, which keeps it from being
      // added twice.
      if (ready && names.erase(job.name)) wave.push_back(&job);
    }
    // Without this, a cycle or an unknown name would keep the loop going for ever.
    if (wave.empty())
      throw std::runtime_error(*names.begin() + " reads a job that is missing or never ready");
    for (const Job* job : wave) placed.insert(job->name);
  }
  return waves;
}

class Runner {
 public:
  explicit Runner(const RunOptions& options) : options_(options), before_(LoadLedger(options.assets)) {}

  void RunWave(const Wave& wave) {
    std::vector<Task> on_any_thread, on_gpu;
    for (const Job* job : wave) {
      // The old receipt is carried over first. A job that then fails still owns its earlier files,
      // and `Finish` does not delete them.
      if (const auto old = before_.find(job->name); old != before_.end()) ledger_.insert(*old);
      // Planning can throw too, for instance on a missing input, and that should fail this job
      // alone.
      Attempt(*job, [&] {
        if (const auto task = Plan(*job)) (job->needs_gpu ? on_gpu : on_any_thread).push_back(*task);
      });
    }
    if (on_any_thread.empty() && on_gpu.empty()) return;
    // Should this run be cut short, what it has half replaced must not pass as fresh.
    Ledger so_far = ledger_;
    // `insert` skips names already present, so the receipts that `Plan` has cleared win over the
    // old ones, while jobs in later waves keep theirs.
    so_far.insert(before_.begin(), before_.end());
    SaveLedger(options_.assets, so_far);
    ParallelFor(static_cast<int>(on_any_thread.size()), [&](int i) { Run(on_any_thread[i]); });
    for (const Task& task : on_gpu) Run(task);
  }

  RunReport Finish() {
    std::set<std::string> kept;
    for (auto& [job, receipt] : ledger_) {
      for (const std::string& file : receipt.files) {
        // `insert` reports false for a path that another receipt has already claimed.
        if (kept.insert(file).second) continue;
        Log::Error("{} is made by {} and by another job", file, job);
        ++report_.failed;
      }
    }
    // If a job made A and B last time and now makes only A, B is removed here. The files of jobs
    // that have left the list go the same way.
    for (const auto& [job, receipt] : before_) {
      for (const std::string& file : receipt.files) {
        if (!kept.contains(file)) std::filesystem::remove(options_.assets / file);
      }
    }
    SaveLedger(options_.assets, ledger_);
    return report_;
  }

 private:
  struct Task {
    const Job* job;
    std::string inputs;  // for its receipt
  };

  /// None when the job is up to date.
  std::optional<Task> Plan(const Job& job) {
    Fingerprint fingerprint;
    bool trusted = true;
    for (const std::string& input : job.inputs) {
      const auto& scan = scanner_.Get(options_.project / input);
      // The path is hashed along with the content, so renaming an input makes the job run again.
      fingerprint.Add(input).Add(scan.fingerprint);
      trusted &= scan.newest_code <= options_.program_built;
    }
    for (const std::string& read : job.reads) {
      if (failed_.contains(read)) throw std::runtime_error("it reads " + read + ", which failed");
      // What counts is the other job's output, not its inputs: if it bakes again to the same
      // bytes, its readers stay up to date. The receipt is there, because that job was in an
      // earlier wave and did not fail.
      fingerprint.Add(ledger_.at(read).outputs);
    }
    Receipt& receipt = ledger_[job.name];
    const auto is_there = [&](auto& file) { return std::filesystem::exists(options_.assets / file); };
    const auto is_asked_for = [&](auto& start) { return job.name.starts_with(start); };
    // A job without a receipt gets a blank one from `ledger_[...]`, and its empty `inputs` cannot
    // match a fingerprint.
    if (receipt.inputs == fingerprint.ToString() && std::ranges::all_of(receipt.files, is_there) &&
        std::ranges::none_of(options_.again, is_asked_for)) {
      return std::nullopt;
    }
    // Only `inputs` is cleared. If the job fails or is cut short it is still due next time, yet
    // its list of files survives.
    receipt.inputs.clear();
    return Task{&job, trusted ? fingerprint.ToString() : ""};
  }

  void Run(const Task& task) {
    const Job& job = *task.job;
    Attempt(job, [&] {
      if (job.needs_gpu && !gpu_started_) {
        // If this throws, `gpu_started_` stays false and the next GPU job tries again.
        options_.start_gpu();
        gpu_started_ = true;
      }
      const Stopwatch stopwatch;
      const int errors_before = Log::ErrorCount();
      Output output;
      {
        const RunningFrame frames(job.needs_gpu ? &options_.run_frame : nullptr);
        job.run(output);
      }
      // The engine logs its faults and carries on.
      if (job.needs_gpu && Log::ErrorCount() > errors_before) throw std::runtime_error("errors were logged");

      Receipt receipt{task.inputs};
      Fingerprint outputs;
      // Writing starts only once the job has returned. The map is ordered by path, so equal output
      // gives an equal fingerprint.
      for (const auto& [file, bytes] : output.files()) {
        WriteAsset(options_.assets / file, bytes);
        outputs.Add(file).Add(bytes);
        receipt.files.push_back(file);
      }
      receipt.outputs = outputs.ToString();
      Log::Info("{}: {:.0f} ms", job.name, stopwatch.milliseconds());
      // Locked only for the shared bookkeeping, so that workers bake and write without waiting for
      // each other.
      const std::scoped_lock lock(mutex_);
      ledger_[job.name] = std::move(receipt);
      ++report_.baked;
    });
  }

  void Attempt(const Job& job, const std::function<void()>& step) {
    try {
      step();
    } catch (const std::exception& fault) {
      Log::Error("Baking {} failed: {}", job.name, fault.what());
      const std::scoped_lock lock(mutex_);
      failed_.insert(job.name);
      ++report_.failed;
    }
  }

  // A reference, so the options must outlive the runner.
  const RunOptions& options_;
  const Ledger before_;
  InputScanner scanner_;
  bool gpu_started_ = false;
  std::mutex mutex_;  // guards what follows, while jobs run
  Ledger ledger_;
  std::set<std::string> failed_;
  RunReport report_;
};

}  // namespace

bool RunFramesUntil(const std::function<bool()>& done, float seconds) {
  if (!running_frame) throw std::logic_error("only a job that needs the GPU runs frames");
  // Frames without drawing outrun the workers that routines wait for, so the time is the wall's.
  const Stopwatch waited;
  // `done` is asked before the clock, so a condition that already holds succeeds without a frame,
  // even with no time allowed.
  while (!done()) {
    if (waited.milliseconds() > seconds * 1000) return false;
    (*running_frame)();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

RunReport RunJobs(const Jobs& jobs, const RunOptions& options) {
  Runner runner(options);
  for (const Wave& wave : SortIntoWaves(jobs)) runner.RunWave(wave);
  // Must follow the last wave: until then the ledger lacks receipts, and files still wanted would
  // be deleted.
  return runner.Finish();
}

}  // namespace vornly::bake
