#pragma once

#include "craft/core/catalogue/craft_data.h"
#include "craft/core/unique_id.h"
#include "craft/world/world_script.h"
#include "engine/core/event.h"
#include "engine/physics/collider.h"

namespace vornly {
struct Material;
}

namespace vornly::QuarrowEngine {

class AAction;
class Character;
class Destructible;
class SAction;

enum class SelectableType {
  Interact = 0,          // at its position
  InteractBound = 5,     // at the nearest point of its colliders' bounds
  InteractSurface = 10,  // where it was tapped
  CantInteract = 20,
  CantSelect = 30,
};

/// What makes a world object something that the player can tap and use. Its colliders and siblings are looked
/// up once, when it is created.
class Selectable : public Listed<Selectable> {
 public:
  SelectableType type = SelectableType::Interact;
  float use_range = 2;
  std::vector<const SAction*> actions;
  Groups groups;

  float active_range = 40;          // switched off when farther than this from the camera's target
  bool always_run_scripts = false;  // its siblings run on even then
  bool dont_optimize = false;       // never switched off

  Ref<Object> outline;  // shown while it is under the pointer
  bool generate_outline = false;
  Asset<Material> outline_material;

  Event<> onSelect;
  Event<PlayerCharacter*> onUse;
  Event<> onDestroy;

  /// Those that distance has left switched on. All the searches look only at these.
  static const Registry<Selectable>& GetAllActive();
  static Selectable* GetNearest(Vec3 pos, float range = 999);
  static Selectable* GetNearestHover(Vec3 pos, float range = 999);
  static Selectable* GetNearestAutoInteract(Vec3 pos, float range = 999);
  static Selectable* GetNearestGroup(const GroupData* group, Vec3 pos, float range = 999);
  static Selectable* GetByUID(const std::string& uid);

  bool IsActive() const { return is_active_ && enabled(); }
  bool AreScriptsActive() const { return is_active_ || always_run_scripts; }
  bool IsHovered() const { return is_hovered_; }
  bool IsDestroyed() const { return is_destroyed_; }
  bool CanBeClicked() const { return IsActive() && !is_destroyed_ && type != SelectableType::CantSelect; }
  bool CanBeInteracted() const { return CanBeClicked() && type != SelectableType::CantInteract; }
  bool CanAutoInteract() const { return CanBeInteracted() && (onUse.HasListeners() || !actions.empty()); }
  bool IsNearCamera(float distance) const;
  bool IsInUseRange(Vec3 pos) const { return Distance(pos, GetClosestInteractPoint(pos)) <= use_range; }

  Vec3 GetClosestInteractPoint(Vec3 pos) const;
  Vec3 GetClosestInteractPoint(Vec3 pos, Vec3 click_pos) const;
  Vec3 GetClosestPoint(Vec3 pos) const;

  Destructible* GetDestructible() const;
  Character* GetCharacter() const;
  const std::vector<Ref<Collider>>& colliders() const { return colliders_; }
  void EnableColliders(bool enabled);
  /// Empty without a `UniqueID`.
  const std::string& GetUID() const;
  /// The key of one of the object's saved values; empty without a uid.
  std::string GetSubUID(std::string_view tag) const;
  /// For an object that its scene placed: destroys it, and says so, when the saved game has it as gone.
  bool LeaveIfRemoved();

  void AddGroup(const GroupData* group);
  void RemoveGroup(const GroupData* group) { std::erase(active_groups_, group); }
  bool HasGroup(const GroupData* group) const;

  void Select() { onSelect(); }
  /// Runs the selected item's merge action, or else an automatic action, or else offers the actions at `pos`.
  void Use(PlayerCharacter* character, Vec3 pos);
  const AAction* FindAutoAction(PlayerCharacter& character);

  void SetActive(bool visible, bool turn_off_gameobject = false);
  /// The whole object, once. `onDestroy` is raised at once, whatever the delay.
  void Destroy(float delay = 0);

 private:
  void OnCreate() override;
  void OnFrame() override;

  void SwitchScripts(bool on);
  void GenerateOutline();
  void OfferMergeHint();

  std::vector<Ref<Collider>> colliders_;
  Ref<Destructible> destruct_;
  Ref<Character> character_;
  mutable Ref<UniqueID> unique_id_;  // may be added later
  Ref<Object> merge_hint_;
  std::vector<Ref<Component>> switched_off_;
  Groups active_groups_;
  bool is_hovered_ = false;
  bool is_active_ = true;
  bool is_destroyed_ = false;
};

/// A behaviour that needs a `Selectable` beside it, and adds a plain one when there is none.
class SelectablePart : public WorldScript {
 public:
  Selectable* GetSelectable() const { return select_; }
  const std::string& GetUID() const { return select_->GetUID(); }
  bool HasUID() const { return !GetUID().empty(); }
  std::string GetSubUID(std::string_view tag) const { return select_->GetSubUID(tag); }

 protected:
  void OnCreate() override { select_ = object().GetOrAdd<Selectable>(); }

  Ref<Selectable> select_;
};

}  // namespace vornly::QuarrowEngine
