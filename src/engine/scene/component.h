#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace vornly {

class Object;

/// One behaviour of an object. Override only the hooks you need: the others cost nothing.
/// A constructor only sets defaults; `object()` is there from `OnCreate` on.
class Component : public Referent {
 public:
  Object& object() const { return *object_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Between `OnEnable` and `OnDisable`: enabled, on an active object.
  bool live() const { return live_; }

  /// Removes this component, not its object, at the end of the frame.
  void Destroy();
  void DestroyNow();

  /// Runs it at once up to its first wait. It ends when this component is destroyed or its object is
  /// deactivated, but not when it is merely disabled. On an inactive object it does not start.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  /// Calls on scaled time. They end only when cancelled or when this component is destroyed.
  void Schedule(std::string name, float delay, std::function<void()> call);
  void ScheduleRepeating(std::string name, float first_delay, float interval, std::function<void()> call);
  bool IsScheduled(std::string_view name) const;
  void Cancel(std::string_view name);
  void CancelAll();

 protected:
  enum class Change { Moved, Reparented, Layer };

  /// Once, when the object is first active, even if this component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before its first frame or physics step.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate` has run. References to what dies with it still hold.
  virtual void OnDestroy() {}

  /// Asks for `OnObjectChanged` from now on.
  void WatchObject();
  /// Also for what happens to an ancestor, `Layer` excepted. `Moved` comes once and then not again until the
  /// world pose has been read. Only take a note here: neither read nor change a pose.
  virtual void OnObjectChanged(Change) {}

 private:
  friend class Object;
  friend class Lifecycle;

  // The defaults take the component off that hook's list, so they are private: never chain to them.
  virtual void OnPhysicsStep();
  virtual void OnFrame();
  virtual void OnLateFrame();

  Object* object_ = nullptr;
  uint8_t declined_hooks_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool dying_ = false;
  bool watching_ = false;
  bool has_routines_ = false;
};

}  // namespace vornly
