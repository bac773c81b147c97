/*
 * Decides when components are created, enabled, started and called. `Reconcile` compares a
 * component's flags with its state and runs the hooks that are due; `Join` then puts it in the
 * queue for starting or on the hook lists. `Run` empties that queue before it calls a hook.
 */
#include "engine/scene/lifecycle.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/scene/object.h"

namespace vornly {
namespace {

using Components = std::vector<Ref<Component>>;

std::array<Registry<Component>, 3> hooks;
Components unstarted;
Components* unborn = nullptr;  // set while a scene or a template is built

}  // namespace

void Lifecycle::Build(const std::function<void()>& build) {
  // A nested build adds to the outer one's list, so its components wait for the outermost build.
  if (unborn) return build();
  Components built;
  unborn = &built;
  Guarded(build);
  // Must be reset before the loop, or `Reconcile` would queue the components again instead of
  // creating them.
  unborn = nullptr;
  for (Component* component : built) {
    if (component) Reconcile(*component);
  }
}

void Lifecycle::Reconcile(Component& component) {
  if (unborn) return unborn->push_back(component);

  // Asked anew after `OnCreate`, which may have deactivated the object or destroyed the component.
  const auto is_awake = [&] { return component.object().active() && !component.dying_; };
  if (is_awake() && !std::exchange(component.created_, true)) Guarded([&] { component.OnCreate(); });

  const bool live = is_awake() && component.enabled_;
  // The flag changes before the hook runs, so a nested call from inside the hook sees the new
  // state and does not repeat it.
  if (std::exchange(component.live_, live) != live) {
    if (live) {
      Join(component);
      Guarded([&] { component.OnEnable(); });
    } else {
      for (auto& members : hooks) members.Remove(&component);
      Guarded([&] { component.OnDisable(); });
    }
  }
  if (!is_awake()) component.StopAllRoutines();
}

void Lifecycle::Join(Component& component) {
  if (!component.started_) return unstarted.push_back(component);
  // With `declined_hooks_` at binary 101, the component joins just list 1, `Frame`.
  for (size_t hook = 0; hook < hooks.size(); ++hook) {
    if (!(component.declined_hooks_ >> hook & 1)) hooks[hook].Add(&component);
  }
}

void Lifecycle::RunStarts() {
  // The list grows when a start makes more components.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i];
    // A component that is not live is passed over without being marked, and queues again when
    // enabled. One that was queued twice starts once.
    if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
    // Joining comes first, so that an `OnStart` which disables the component takes it off the
    // lists again.
    Join(*component);
    Guarded([&] { component->OnStart(); });
  }
  unstarted.clear();
}

void Lifecycle::Run(Hook hook) {
  // In the order of `Hook`, whose value also indexes `hooks`.
  static constexpr std::array kMethods{&Component::OnPhysicsStep, &Component::OnFrame,
                                       &Component::OnLateFrame};
  RunStarts();
  const int index = static_cast<int>(hook);
  for (Component& component : hooks[index]) Guarded([&] { (component.*kMethods[index])(); });
}

void Lifecycle::Decline(Component& component, Hook hook) {
  const int index = static_cast<int>(hook);
  // The bit stays set, so enabling the component again does not bring it back to this list.
  component.declined_hooks_ |= 1 << index;
  hooks[index].Remove(&component);
}

}  // namespace vornly
