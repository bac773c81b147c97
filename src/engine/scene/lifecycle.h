#pragma once

#include <functional>
#include <vector>

namespace vornly {

class Component;
class Object;

enum class Hook { PhysicsStep, Frame, LateFrame };

/// Owns the objects, and takes their components from creation to destruction. Not for games.
class Lifecycle {
 public:
  static std::vector<Object*>& roots();
  static int object_count();
  /// An inactive object outside the scene's tree; what is put below it lasts until the scene ends.
  static Object& Shelf();

  /// Runs `build`, and only then creates the components that it added.
  static void Build(const std::function<void()>& build);
  static void CountNewObject();
  /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` its flags now call for.
  static void Reconcile(Component& component);

  static void RunStarts();
  /// Pending starts, then the hook on every component that overrides it.
  static void Run(Hook hook);
  static void Decline(Component& component, Hook hook);

  static void DestroyLater(Object& object, float delay);
  static void DestroyLater(Component& component);
  static void DestroyNow(Object& object);
  static void DestroyNow(Component& component);
  /// Destroys what is due and frees the memory of all that has died. Never call it from a hook.
  static void RunDestruction();

  enum class Scope { Scene, Everything };
  /// Never call it from a hook.
  static void DestroyAll(Scope scope);

 private:
  static void Join(Component& component);
  static void Dismiss(const std::vector<Component*>& components);
  static void DestroyTrees(const std::vector<Object*>& tops);
};

}  // namespace vornly
