#pragma once

#include <optional>

#include "engine/core/registry.h"
#include "engine/scene/template.h"

namespace vornly::QuarrowEngine {

/// A behaviour of a world object. It is switched off while its `Selectable` is far from the camera.
class WorldScript : public Component {
 public:
  Vec3 GetPosition() const { return object().position(); }
};

/// The member with the least `measure` below `range`; the first of equals. `measure` answers none to pass one
/// over.
template <class T, class Measure>
T* NearestBy(const Registry<T>& members, float range, const Measure& measure) {
  T* nearest = nullptr;
  for (T& member : members) {
    const std::optional<float> distance = measure(member);
    if (!distance || *distance >= range) continue;
    range = *distance;
    nearest = &member;
  }
  return nearest;
}

template <class T, class Test>
T* Nearest(const Registry<T>& members, Vec3 pos, float range, const Test& qualifies) {
  return NearestBy(members, range, [&](T& member) {
    return qualifies(member) ? std::optional(Distance(member.object().position(), pos)) : std::nullopt;
  });
}

/// Keeps a list of all `T`, in order of creation. An override of `OnCreate` must chain to the one here.
template <class T, class Base = WorldScript>
class Listed : public Base {
 public:
  static const Registry<T>& GetAll() { return all_; }
  /// Strictly within `range`.
  static T* GetNearest(Vec3 pos, float range = 999) {
    return Nearest(all_, pos, range, [](const T&) { return true; });
  }

 protected:
  void OnCreate() override {
    Base::OnCreate();
    all_.Add(static_cast<T*>(this));
  }

 private:
  static inline Registry<T> all_;
};

/// With the template's own rotation.
inline Object& InstantiateAt(const Template& source, Vec3 pos, Object* parent = nullptr,
                             const Template::Builder& setup = {}) {
  return source.Instantiate(parent, [&](Object& object) {
    object.SetPosition(pos);
    if (setup) setup(object);
  });
}

/// Nothing for none.
inline void SpawnEffect(const Template& effect, Vec3 pos) {
  if (effect) InstantiateAt(effect, pos);
}

/// Nothing for none.
inline void SetShown(Object* object, bool shown) {
  if (object && object->active_self() != shown) object->SetActive(shown);
}

}  // namespace vornly::QuarrowEngine
