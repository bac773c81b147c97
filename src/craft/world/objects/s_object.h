#pragma once

#include <limits>

#include "craft/core/catalogue/item_data.h"
#include "craft/core/save/player_data.h"
#include "craft/world/selectable.h"

namespace vornly::QuarrowEngine {

class Buildable;

/// A world object that is made from a definition. One that a player caused to exist has a record in the saved
/// game and is made again from it; one that its scene placed has none, and is marked as removed when it goes.
class SObject : public Listed<SObject, SelectablePart> {
 public:
  bool was_spawned = false;

  /// None when the definition is, or when loot loses its draw.
  static Object* Create(const SData* data, Vec3 pos);
  /// Those of that definition that are built and alive, strictly within `range`.
  static int CountSceneObjects(const SData* data, Vec3 pos = kZero,
                               float range = std::numeric_limits<float>::max());

  virtual const IdData* GetData() const = 0;
  Destructible* GetDestructible() const { return select_->GetDestructible(); }
  Buildable* GetBuildable() const;
  bool IsDead() const;
  bool IsBuilding() const;
  bool IsBuilt() const { return !IsDead() && !IsBuilding(); }
  /// Through its `Destructible`, with loot, when it has one.
  void Kill();

 protected:
  void OnCreate() override;

  virtual bool IsCounted() const { return IsBuilt(); }
  /// Its placement has finished: the time to make its record.
  virtual void OnBuild() {}
  void SetUID(const std::string& uid) { object().GetOrAdd<UniqueID>().SetUID(uid); }
  bool LeaveIfRemoved() { return !was_spawned && select_->LeaveIfRemoved(); }
  void MarkRemoved() const;
  void FinishAtOnce();

 private:
  Ref<Buildable> buildable_;
};

/// One that is made from a `CraftData`.
class Craftable : public SObject {
 public:
  const CraftData* GetData() const override = 0;
  /// By its definition, or by its `Selectable`.
  bool HasGroup(const GroupData* group) const;

 protected:
  /// For every player.
  void CountKill() const;
};

/// What the kinds of object share. The definition is set on those that a scene places; `Make` sets it for
/// others.
template <class T, class Data, class Base = Craftable>
class Kind : public Listed<T, Base> {
 public:
  const Data* data = nullptr;

  const Data* GetData() const final { return data; }

  static T* GetByUID(const std::string& uid) {
    return uid.empty() ? nullptr
                       : Kind::GetAll().Find([&](const T& member) { return member.GetUID() == uid; });
  }
  /// Of those that are built and alive.
  static T* GetNearest(Vec3 pos, float range = 999) {
    return Nearest(Kind::GetAll(), pos, range, [](const T& member) { return member.IsBuilt(); });
  }

 protected:
  struct Birth {
    Vec3 pos = kZero;
    std::optional<Quat> rot;  // none: the template's own
    std::string uid;
    Object* parent = nullptr;
  };

  /// None without a template. `setup` comes before creation.
  static T* Make(const Data* definition, const Template& prefab, const Birth& birth,
                 const std::function<void(T&)>& setup = {}) {
    if (!prefab) return nullptr;
    const Object& made = InstantiateAt(prefab, birth.pos, birth.parent, [&](Object& object) {
      if (birth.rot) object.SetRotation(*birth.rot);
      object.GetOrAdd<UniqueID>().unique_id = birth.uid;
      T& member = object.GetOrAdd<T>();
      member.data = definition;
      member.was_spawned = true;
      if (setup) setup(member);
    });
    return made.Get<T>();
  }
};

}  // namespace vornly::QuarrowEngine
