/*
 * Forwards a component's requests to the two systems that do the work. Enabling, destruction and
 * unused hooks go to `Lifecycle`; routines and timed calls go to `Scheduler`, filed under the
 * component's handle.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"

namespace vornly {

void Component::SetEnabled(bool enabled) {
  // Setting the same value again does nothing. Before the component is attached to an object, only
  // the flag changes.
  if (std::exchange(enabled_, enabled) != enabled && object_) Lifecycle::Reconcile(*this);
}

void Component::Destroy() { Lifecycle::DestroyLater(*this); }

void Component::DestroyNow() { Lifecycle::DestroyNow(*this); }

RoutineId Component::StartRoutine(Routine routine) {
  if (!object().active()) return 0;
  // Set before the start, since the routine runs at once and may itself call `StopAllRoutines`,
  // which does nothing without the flag.
  has_routines_ = true;
  return Scheduler::StartRoutine(handle(), std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Scheduler::StopRoutine(id); }

void Component::StopAllRoutines() {
  // The flag spares the scheduler a search for components that have started no routine since the
  // last stop.
  if (std::exchange(has_routines_, false)) Scheduler::StopRoutines(handle());
}

void Component::Schedule(std::string name, float delay, std::function<void()> call) {
  // No interval means that the call happens once.
  Scheduler::Schedule(handle(), std::move(name), delay, std::nullopt, std::move(call));
}

void Component::ScheduleRepeating(std::string name, float first_delay, float interval,
                                  std::function<void()> call) {
  Scheduler::Schedule(handle(), std::move(name), first_delay, interval, std::move(call));
}

bool Component::IsScheduled(std::string_view name) const { return Scheduler::IsScheduled(handle(), name); }

void Component::Cancel(std::string_view name) { Scheduler::Cancel(handle(), name); }

// No name means every call of this component.
void Component::CancelAll() { Scheduler::Cancel(handle(), std::nullopt); }

void Component::WatchObject() { watching_ = object().watched_ = true; }

// This body is reached when a class does not override the hook; its first run takes the component
// off the list.
void Component::OnPhysicsStep() { Lifecycle::Decline(*this, Hook::PhysicsStep); }

void Component::OnFrame() { Lifecycle::Decline(*this, Hook::Frame); }

void Component::OnLateFrame() { Lifecycle::Decline(*this, Hook::LateFrame); }

}  // namespace vornly
