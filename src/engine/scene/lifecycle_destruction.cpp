/*
 * Destroys objects and components in two stages: first they take leave and their references go
 * stale, later their memory is freed. The `DestroyLater` calls only queue; `RunDestruction` works
 * through the queues and then frees the dead. `DestroyTrees` gathers whole branches, and both it
 * and the immediate removal of a component send their components through `Dismiss`.
 */
#include <map>

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace vornly {
namespace {

std::vector<Object*> root_objects;
Ref<Object> shelf;
int living_objects = 0;

std::multimap<double, Ref<Object>> doomed_objects;  // by when
std::vector<Ref<Component>> doomed_components;

// The dead keep their memory until the frame ends, so a caller further up the stack is never left dangling.
std::vector<std::unique_ptr<Object>> dead_objects;
std::vector<std::unique_ptr<Component>> dead_components;

}  // namespace

std::vector<Object*>& Lifecycle::roots() { return root_objects; }

int Lifecycle::object_count() { return living_objects; }

Object& Lifecycle::Shelf() {
  if (!shelf) {
    // A new object lands at the end of the root list, so `pop_back` takes the shelf out of the
    // scene's tree again.
    shelf = Object::Create("Shelf");
    shelf->SetActive(false);
    root_objects.pop_back();
  }
  return *shelf;
}

void Lifecycle::CountNewObject() { ++living_objects; }

void Lifecycle::DestroyLater(Object& object, float delay) {
  // Without a delay the key is 0, which sorts first and is due at the next run. A delay of 2 at
  // time 10 gives 12.
  doomed_objects.emplace(delay > 0 ? Time::PreciseNow() + delay : 0, object);
}

void Lifecycle::DestroyLater(Component& component) { doomed_components.emplace_back(component); }

void Lifecycle::DestroyNow(Object& object) { DestroyTrees({&object}); }

void Lifecycle::DestroyNow(Component& component) {
  if (std::exchange(component.dying_, true)) return;
  Dismiss({&component});
  // The slot is left empty and not erased, so the list keeps its length for a caller that is
  // walking it; `RunDestruction` removes it later.
  for (auto& owned : component.object().components_) {
    if (owned.get() == &component) dead_components.push_back(std::move(owned));
  }
}

// All hear of it before any reference goes stale, so those that die together can still take leave.
void Lifecycle::Dismiss(const std::vector<Component*>& components) {
  // Callers have already set `dying_`, so this runs `OnDisable` where it is due and stops the
  // routines.
  for (Component* component : components) Reconcile(*component);
  for (Component* component : components) {
    if (component->created_) Guarded([&] { component->OnDestroy(); });
  }
  for (Component* component : components) component->Retire();
}

void Lifecycle::DestroyTrees(const std::vector<Object*>& tops) {
  std::vector<Object*> objects;
  std::vector<Component*> components;
  const auto gather = [&](auto& self, Object& object) -> void {
    // An object that is both a top and below another top is gathered once.
    if (std::exchange(object.dying_, true)) return;
    object.active_ = false;
    objects.push_back(&object);
    for (const auto& component : object.components_) {
      // Skips emptied slots and components that are already being destroyed.
      if (component && !std::exchange(component->dying_, true)) components.push_back(component.get());
    }
    for (Object* child : object.children_) self(self, *child);
  };
  for (Object* top : tops) gather(gather, *top);
  Dismiss(components);

  for (Object* object : objects) {
    object->Retire();
    // Takes over ownership; until now the object was held by plain pointers.
    dead_objects.emplace_back(object);
    --living_objects;
  }
  // A retired object no longer yields a reference, though its memory is still there to ask.
  const auto is_dead = [](Object* object) { return !Ref(object); };
  // Only the tops need unlinking from a parent, since everything below them dies too.
  for (Object* top : tops) {
    if (top->parent_) std::erase_if(top->parent_->children_, is_dead);
  }
  if (std::ranges::any_of(tops, [](Object* top) { return !top->parent_; }))
    std::erase_if(root_objects, is_dead);
}

void Lifecycle::RunDestruction() {
  // Dying may doom others.
  for (bool any = true; any;) {
    // The queue is emptied first, so whatever is doomed during this round waits for the next.
    const auto components = std::exchange(doomed_components, {});
    for (Component* component : components) {
      if (component) DestroyNow(*component);
    }
    std::vector<Object*> tops;
    while (!doomed_objects.empty() && doomed_objects.begin()->first <= Time::PreciseNow()) {
      // The map is sorted by time, so the loop ends at the first entry that is not yet due.
      // Objects that have died meanwhile are dropped.
      if (Object* object = doomed_objects.extract(doomed_objects.begin()).mapped()) tops.push_back(object);
    }
    DestroyTrees(tops);
    any = !components.empty() || !tops.empty();
  }

  Scheduler::Sweep();
  // Empty slots are removed while both the dead components and their objects can still be reached,
  // so this must precede the two clears.
  for (const auto& component : dead_components) std::erase(component->object().components_, nullptr);
  dead_components.clear();
  dead_objects.clear();
}

void Lifecycle::DestroyAll(Scope scope) {
  // What the dying leave behind goes with them.
  for (bool any = true; any;) {
    // A copy, because `DestroyTrees` changes the root list.
    std::vector<Object*> tops = root_objects;
    if (scope == Scope::Scene) std::erase_if(tops, [](Object* root) { return root->kept_; });
    // The shelf is not among the roots, so it is added by hand, in either scope. A later call to
    // `Shelf` makes a new one.
    if (shelf) tops.push_back(shelf);
    DestroyTrees(tops);
    RunDestruction();
    any = !tops.empty();
  }
}

}  // namespace vornly
