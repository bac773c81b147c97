/*
 * Builds and edits the tree of objects and tells components about the changes. An object sits
 * either in its parent's child list or among the roots, and creation and reparenting both place it
 * through the same link step. A change that can switch objects on or off first settles the flags
 * of the whole subtree, then lets Lifecycle reconcile the components it gathered. Destruction is
 * passed to Lifecycle too.
 */
#include "engine/scene/object.h"

#include "engine/core/log.h"
#include "engine/scene/interpolation.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/time.h"

namespace vornly {

Object& Object::Create(std::string name, Object* parent) {
  Object& object = *new Object(std::move(name));
  // Under a dying parent the new object becomes a root and is scheduled for destruction at once,
  // so the caller still gets a reference.
  const bool is_orphan = parent && parent->dying_;
  object.Link(is_orphan ? nullptr : parent);
  if (parent) {
    object.layer_ = parent->layer_;
    // Copying the flag is enough: the object is switched on itself and has no components to
    // reconcile yet.
    object.active_ = parent->active_;
  }
  if (is_orphan) object.Destroy();
  object.birth_frame_ = Time::FrameCount();
  Lifecycle::CountNewObject();
  return object;
}

Object& Object::AddChild(std::string child_name, Vec3 local_position) {
  return Create(std::move(child_name), this).SetLocalPosition(local_position);
}

void Object::Destroy() { Lifecycle::DestroyLater(*this, 0); }

void Object::Destroy(float delay) { Lifecycle::DestroyLater(*this, delay); }

void Object::DestroyNow() { Lifecycle::DestroyNow(*this); }

void Object::KeepAcrossScenes() {
  SetParent(nullptr);
  kept_ = true;
}

void Object::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) return Log::Error("{} cannot go on layer {}", name, layer);
  if (std::exchange(layer_, layer) != layer) Notify(Component::Change::Layer);
}

void Object::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (Object* child : children_) child->SetLayerRecursively(layer);
}

void Object::SetActive(bool active) {
  active_self_ = active;
  UpdateActive();
}

// Every flag in the subtree is right before any hook runs.
void Object::UpdateActive() {
  // A hook may destroy a component further down the list, so these are held as Refs and tested
  // again before use.
  std::vector<Ref<Component>> affected;
  const auto update = [&](auto& self, Object& object) -> void {
    const bool active = object.active_self_ && !object.dying_ && (!object.parent_ || object.parent_->active_);
    // Descendants depend on this flag alone, so if it stays the same the walk can stop here.
    if (std::exchange(object.active_, active) == active) return;
    for (const auto& component : object.components_) affected.emplace_back(component.get());
    for (Object* child : object.children_) self(self, *child);
  };
  update(update, *this);
  for (Component* component : affected) {
    if (component) Lifecycle::Reconcile(*component);
  }
}

std::vector<Object*>& Object::siblings() const { return parent_ ? parent_->children_ : Lifecycle::roots(); }

void Object::Link(Object* parent) {
  parent_ = parent;
  siblings().push_back(this);
}

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == parent_ || dying_ || (parent && parent->dying_)) return;
  if (parent && parent->IsWithin(*this)) return Log::Error("{} cannot go below itself", name);

  // Read before relinking, since the world pose is worked out through the current parent.
  const Vec3 old_position = position(), old_scale = world_scale();
  const Quat old_rotation = rotation();
  // Must come before Link, because siblings() picks its list by parent_.
  std::erase(siblings(), this);
  Link(parent);
  MarkStale();
  if (keep == Keep::World) {
    // With an old world scale of 2 under a parent of world scale 4, the local scale becomes 0.5.
    // If the parent is flat on some axis there is nothing to divide by, and the local scale stays.
    const Vec3 outer = parent ? parent->world_scale() : kOne;
    SetPosition(old_position).SetRotation(old_rotation);
    if (outer.x * outer.y * outer.z != 0) SetLocalScale(old_scale / outer);
  }
  Interpolation::Forget(*this);
  Visit(Search::All, [](const Object& object) { object.Notify(Component::Change::Reparented); });
  UpdateActive();
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object* Object::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  // "Panel/Title" looks for "Panel" here, then for "Title" below it. Only the first child of a
  // matching name is followed, even if a later namesake holds the rest of the path.
  const auto child = std::ranges::find(children_, path.substr(0, slash), &Object::name);
  if (child == children_.end()) return nullptr;
  return slash == path.npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

Object* Object::FindDescendant(std::string_view descendant_name) const {
  for (Object* child : children_) {
    if (child->name == descendant_name) return child;
    if (Object* found = child->FindDescendant(descendant_name)) return found;
  }
  return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  // Nothing wakes it before its fields are set.
  component->dying_ = true;
  // The reference outlasts growth of the vector, which moves the pointers and not the components.
  return *components_.emplace_back(std::move(component));
}

void Object::Admit(Component& component) {
  component.dying_ = false;
  Lifecycle::Reconcile(component);
}

void Object::Notify(Component::Change change) const {
  if (!watched_) return;
  for (const auto& component : components_) {
    if (component && component->watching_) component->OnObjectChanged(change);
  }
}

}  // namespace vornly
