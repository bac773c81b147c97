#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

/// Keeps every routine and delayed call. Games reach it through `Component`.
namespace vornly::Scheduler {

RoutineId StartRoutine(Handle owner, Routine routine);
bool IsRunning(RoutineId id);
void StopRoutine(RoutineId id);
void StopRoutines(Handle owner);

/// With an interval the call repeats.
void Schedule(Handle owner, std::string name, float delay, std::optional<float> interval,
              std::function<void()> call);
bool IsScheduled(Handle owner, std::string_view name);
/// Without a name, all of the owner's calls.
void Cancel(Handle owner, std::optional<std::string_view> name);

/// The delayed calls that are due, then the routines that waited for a frame or for time.
void RunFrame();
/// Resumes the routines that wait for a physics step, or those that wait for the end of the frame.
void Resume(Wait::Kind kind);
/// Frees what has ended. Never call it from a routine or a delayed call.
void Sweep();

}  // namespace vornly::Scheduler
