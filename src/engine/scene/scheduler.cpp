/*
 * Runs routines and delayed calls, each tied to an owner handle. A routine runs at once up to its
 * first wait, which notes its terms in the task that is running; RunFrame or Resume continues it
 * when they are met. Stopping or cancelling clears the owner, so entries keep their places while a
 * list is walked, and Sweep frees the dead ones later.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/time.h"

namespace vornly {
namespace {

// Frame times do not add up exactly; without this a wait of whole frames could take one more.
constexpr double kSlack = 1e-6;

struct Task {
  RoutineId id;
  Handle owner;
  Routine routine;
  std::coroutine_handle<> waiter;  // the innermost routine
  Wait::Kind waits_for{};
  double due = 0;
  int64_t since_frame = 0;

  bool live() const { return owner.Resolve() && !routine.frame().done(); }

  bool IsDue() const {
    // A wait never ends in the frame it began, so even a wait of 0 seconds lasts until the next
    // one.
    if (since_frame == Time::FrameCount()) return false;
    if (waits_for == Wait::Kind::Seconds) return Time::PreciseNow() + kSlack >= due;
    if (waits_for == Wait::Kind::RealSeconds) return Time::UnscaledNow() + kSlack >= due;
    // Waits for a physics step or the end of the frame are never due here; Resume picks them by
    // kind.
    return waits_for == Wait::Kind::Frame;
  }
};

struct Call {
  Handle owner;
  std::string name;
  double due;
  std::optional<float> interval;
  std::function<void()> function;
};

// Ending either kind only clears its owner, since it may be the one that is running.
std::vector<std::unique_ptr<Task>> tasks;
std::vector<std::unique_ptr<Call>> calls;
Task* running = nullptr;
RoutineId last_id = 0;

void Run(Task& task) {
  // A routine may start another while it runs. Without restoring the outer task, its next wait
  // would be recorded in the inner one.
  Task* outer = std::exchange(running, &task);
  task.waiter.resume();
  running = outer;
}

template <class Predicate>
void RunTasks(Predicate is_ready) {
  // Tasks started during the pass lie beyond the count and are left for a later one. Indexing is
  // needed because adding a task may reallocate the vector.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (tasks[i]->live() && is_ready(*tasks[i])) Run(*tasks[i]);
  }
}

Task* FindTask(RoutineId id) {
  // Ids only grow, tasks are appended and Sweep keeps their order, so the list is sorted by id.
  const auto found = std::ranges::lower_bound(tasks, id, {}, &Task::id);
  return found != tasks.end() && (*found)->id == id ? found->get() : nullptr;
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
  running->waiter = waiter;
  running->waits_for = kind;
  running->due = (kind == Kind::RealSeconds ? Time::UnscaledNow() : Time::PreciseNow()) + seconds;
  running->since_frame = Time::FrameCount();
}

void Routine::promise_type::unhandled_exception() {
  // Rethrows the exception now being handled, so that Guarded can catch it.
  Guarded([] { throw; });
}

RoutineId Scheduler::StartRoutine(Handle owner, Routine routine) {
  const std::coroutine_handle<> frame = routine.frame();
  Task& task = *tasks.emplace_back(new Task{++last_id, owner, std::move(routine), frame});
  Run(task);
  return task.id;
}

bool Scheduler::IsRunning(RoutineId id) {
  const Task* task = FindTask(id);
  return task && task->live();
}

void Scheduler::StopRoutine(RoutineId id) {
  if (Task* task = FindTask(id)) task->owner = {};
}

void Scheduler::StopRoutines(Handle owner) {
  for (auto& task : tasks) {
    if (task->owner == owner) task->owner = {};
  }
}

void Scheduler::Schedule(Handle owner, std::string name, float delay, std::optional<float> interval,
                         std::function<void()> call) {
  calls.emplace_back(new Call{owner, std::move(name), Time::PreciseNow() + delay, interval, std::move(call)});
}

bool Scheduler::IsScheduled(Handle owner, std::string_view name) {
  return std::ranges::any_of(calls, [&](auto& call) { return call->owner == owner && call->name == name; });
}

void Scheduler::Cancel(Handle owner, std::optional<std::string_view> name) {
  for (auto& call : calls) {
    if (call->owner == owner && (!name || call->name == *name)) call->owner = {};
  }
}

void Scheduler::RunFrame() {
  const double now = Time::PreciseNow();
  for (size_t i = 0, count = calls.size(); i < count; ++i) {
    Call& call = *calls[i];
    if (!call.owner.Resolve() || now + kSlack < call.due) continue;
    // With interval 1 and due at 10, a call made at 10.02 is next due at 11. Made at 13.5, it is
    // due just after 13.5, so the missed beats are dropped and it cannot repeat until time moves
    // on.
    if (call.interval) {
      // Keeps its beat, but never owes more than one call.
      call.due = std::max(call.due + *call.interval, now + 2 * kSlack);
    } else {
      // Cleared before the call, so the function can schedule itself again under the same name.
      call.owner = {};
    }
    Guarded(call.function);
  }
  RunTasks([](const Task& task) { return task.IsDue(); });
}

void Scheduler::Resume(Wait::Kind kind) {
  RunTasks([kind](const Task& task) { return task.waits_for == kind; });
}

void Scheduler::Sweep() {
  std::erase_if(tasks, [](auto& task) { return !task->live(); });
  std::erase_if(calls, [](auto& call) { return !call->owner.Resolve(); });
}

}  // namespace vornly
