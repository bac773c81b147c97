#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace vornly {

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// Which pose an object keeps when it changes parent.
enum class Keep { World, Local };

/// A named place in the scene's tree, with components. Main thread only.
class Object final : public Referent {
 public:
  /// At its parent's origin and on its parent's layer.
  static Object& Create(std::string name, Object* parent = nullptr);
  Object& AddChild(std::string child_name, Vec3 local_position = kZero);

  /// With everything below it, at the end of the frame.
  void Destroy();
  void Destroy(float delay);
  void DestroyNow();
  /// Makes it a root that outlives scene changes.
  void KeepAcrossScenes();

  std::string name;
  std::string tag;

  int layer() const { return layer_; }
  void SetLayer(int layer);
  void SetLayerRecursively(int layer);

  /// Switched on, and so are all its ancestors.
  bool active() const { return active_; }
  bool active_self() const { return active_self_; }
  void SetActive(bool active);

  // The tree.

  Object* parent() const { return parent_; }
  /// Copy it before a loop that adds, moves or at once destroys children.
  const std::vector<Object*>& children() const { return children_; }
  void SetParent(Object* parent, Keep keep = Keep::World);
  /// True of itself too.
  bool IsWithin(const Object& ancestor) const;
  /// By a path of child names, such as "Panel/Title".
  Object* FindChild(std::string_view path) const;
  /// The first of that name at any depth, depth first.
  Object* FindDescendant(std::string_view descendant_name) const;

  // The pose in its parent.

  Vec3 local_position() const { return local_position_; }
  Quat local_rotation() const { return local_rotation_; }
  Vec3 local_scale() const { return local_scale_; }
  Object& SetLocalPosition(Vec3 position);
  Object& SetLocalRotation(Quat rotation);
  Object& SetLocalScale(Vec3 scale);
  Object& SetLocalScale(float scale) { return SetLocalScale(Vec3{scale}); }

  // The pose in the world.

  const Mat4& local_to_world() const {
    if (stale_) UpdateWorldPose();
    return local_to_world_;
  }
  Mat4 world_to_local() const { return glm::inverse(local_to_world()); }
  Vec3 position() const { return local_to_world()[3]; }
  Quat rotation() const;
  /// Exact unless a stretched ancestor holds a turned child.
  Vec3 world_scale() const;
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  Object& SetPosition(Vec3 position);
  Object& SetRotation(Quat rotation);
  Object& LookAt(Vec3 target, Vec3 world_up = kUp);
  /// Along the world's axes.
  void Move(Vec3 offset) { SetPosition(position() + offset); }
  /// About its own axes.
  void Rotate(Vec3 angles) { SetLocalRotation(glm::normalize(local_rotation_ * Euler(angles))); }
  Vec3 TransformPoint(Vec3 local) const { return vornly::TransformPoint(local_to_world(), local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return vornly::TransformPoint(world_to_local(), world); }

  // Components. Lookups also find a base class or an interface.

  /// While a scene or a template is built, creation waits, so set the fields afterwards. At other times
  /// `OnCreate` runs before this returns: set the fields in `setup`.
  template <class T, class Setup>
  T& Add(Setup&& setup) {
    T& component = static_cast<T&>(Attach(std::make_unique<T>()));
    setup(component);
    Admit(component);
    return component;
  }
  template <class T>
  T& Add() {
    return Add<T>([](T&) {});
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  /// Here, or else on the nearest ancestor.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  /// Here, or else below, depth first.
  template <class T>
  T* GetInChildren(Search search = Search::Active) const {
    if (T* found = Get<T>()) return found;
    for (const Object* child : children_) {
      if (!child->Matches(search)) continue;
      if (T* found = child->GetInChildren<T>(search)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> list;
    ForEach<T>([&](T& found) { list.emplace_back(found); });
    return list;
  }
  /// Here and below, depth first.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
    std::vector<Ref<T>> list;
    Visit(search,
          [&](const Object& object) { object.ForEach<T>([&](T& found) { list.emplace_back(found); }); });
    return list;
  }
  /// Calls `function` on each component here that is a `T`; it may add and destroy components.
  template <class T, class Function>
  void ForEach(Function&& function) const {
    for (size_t i = 0, count = components_.size(); i < count; ++i) {
      if (T* found = dynamic_cast<T*>(components_[i].get())) function(*found);
    }
  }

 private:
  friend class Component;
  friend class Interpolation;
  friend class Lifecycle;

  explicit Object(std::string object_name) : name(std::move(object_name)) {}

  Component& Attach(std::unique_ptr<Component> component);
  void Admit(Component& component);
  void Link(Object* parent);
  std::vector<Object*>& siblings() const;
  void UpdateActive();
  bool Matches(Search search) const { return search == Search::All || active_self_; }
  void Notify(Component::Change change) const;
  void MarkStale();
  void UpdateWorldPose() const;

  template <class Function>
  void Visit(Search search, const Function& function) const {
    function(*this);
    for (const Object* child : children_) {
      if (child->Matches(search)) child->Visit(search, function);
    }
  }

  mutable Mat4 local_to_world_ = kIdentity;
  mutable Quat rotation_ = kNoRotation;
  Quat local_rotation_ = kNoRotation;
  Vec3 local_position_ = kZero;
  Vec3 local_scale_ = kOne;

  Object* parent_ = nullptr;
  std::vector<Object*> children_;                       // owned
  std::vector<std::unique_ptr<Component>> components_;  // a destroyed one leaves a gap until the frame ends

  int64_t birth_frame_ = 0;
  int layer_ = kDefaultLayer;
  mutable bool stale_ = true;  // the world pose; when set, it is set in all descendants too
  bool active_self_ = true;
  bool active_ = true;
  bool watched_ = false;
  bool stepped_ = false;  // moved by the latest physics step
  bool kept_ = false;
  bool dying_ = false;
};

}  // namespace vornly
