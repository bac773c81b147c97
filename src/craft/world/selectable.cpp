/*
 * Tracks which world objects can be pointed at, found and used, and switches their scripts on and
 * off. The active list, not the full one from Listed, feeds the nearest and UID searches, and
 * SetActive moves an object in or out of it. Each frame refreshes hover, which drives the outline
 * and the tooltip. Use tries a merge with the selected item, then an automatic action, then the
 * action menu.
 */
#include "craft/world/selectable.h"

#include "craft/core/save/player_data.h"
#include "craft/core/the_data.h"
#include "craft/player/player_character.h"
#include "craft/player/player_controls_mouse.h"
#include "craft/player/the_camera.h"
#include "craft/ui/items/item_slot.h"
#include "craft/ui/player_ui.h"
#include "craft/ui/selectors/action_selector.h"
#include "craft/world/actions/action.h"
#include "craft/world/creatures/character.h"
#include "craft/world/effects/item_billboards.h"
#include "craft/world/objects/destructible.h"
#include "craft/world/tooltip_target.h"
#include "engine/anim/animator.h"
#include "engine/render/see_through.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace vornly::QuarrowEngine {
namespace {

// Holds an object from its creation until SetActive switches it off; one switched off cannot be
// found by the searches below.
Registry<Selectable> active_list;

/// `surface_penalty` lets a thing beside a pond win over the pond.
Selectable* NearestToUse(Vec3 pos, float range, float surface_penalty, const auto& qualifies) {
  return NearestBy(active_list, range, [&](const Selectable& select) -> std::optional<float> {
    if (!select.live() || !qualifies(select)) return std::nullopt;
    const bool is_surface = select.type == SelectableType::InteractSurface;
    // With a penalty of 2, a pond 0.5 away scores 2.5 and loses to a bush 2 away.
    return Distance(select.GetClosestInteractPoint(pos), pos) + (is_surface ? surface_penalty : 0);
  });
}

}  // namespace

const Registry<Selectable>& Selectable::GetAllActive() { return active_list; }

Selectable* Selectable::GetNearest(Vec3 pos, float range) {
  return Nearest(active_list, pos, range, [](const Selectable& select) { return select.live(); });
}

Selectable* Selectable::GetNearestHover(Vec3 pos, float range) {
  return Nearest(active_list, pos, range,
                 [](const Selectable& select) { return select.is_hovered_ && select.live(); });
}

Selectable* Selectable::GetNearestAutoInteract(Vec3 pos, float range) {
  return NearestToUse(pos, range, 2, [](const Selectable& select) { return select.CanAutoInteract(); });
}

Selectable* Selectable::GetNearestGroup(const GroupData* group, Vec3 pos, float range) {
  return NearestToUse(pos, range, 1, [&](const Selectable& select) { return select.HasGroup(group); });
}

Selectable* Selectable::GetByUID(const std::string& uid) {
  // Objects without a UID all report an empty one, so an empty search would match the first of
  // them.
  return uid.empty() ? nullptr
                     : active_list.Find([&](const Selectable& select) { return select.GetUID() == uid; });
}

void Selectable::OnCreate() {
  Listed::OnCreate();
  active_list.Add(this);
  destruct_ = object().Get<Destructible>();
  character_ = object().Get<Character>();
  // Gathered once: colliders added later take no part in closest points or in EnableColliders.
  colliders_ = object().GetAllInChildren<Collider>();
  // AddGroup changes this copy, so `groups` keeps what was set on the object.
  active_groups_ = groups;
}

// Outlines and hints are made when first needed: most of a large world is never pointed at.
void Selectable::OnFrame() {
  if (is_hovered_ && generate_outline && outline_material) GenerateOutline();
  // The outline uses the hover found on the previous frame, as `is_hovered_` is refreshed just
  // below.
  SetShown(outline, is_hovered_);
  PlayerControlsMouse* mouse = PlayerControlsMouse::Get();
  is_hovered_ = mouse && mouse->IsInRaycast(this);
  TooltipTarget* card = is_hovered_ ? object().Get<TooltipTarget>() : nullptr;
  if (card && card->enabled()) card->WhileHovered();
  if (!groups.empty() && !merge_hint_) OfferMergeHint();
}

void Selectable::GenerateOutline() {
  // Cleared first, so the copies are made once however often the object is hovered.
  generate_outline = false;
  // Collected before any copy exists, so the outline's own meshes are not taken as sources.
  const auto sources = object().GetAllInChildren<MeshRenderer>();
  if (!outline) outline = object().AddChild("Outline");
  for (const MeshRenderer* source : sources) {
    Object& copy = Object::Create("OutlineMesh", &source->object());
    copy.SetParent(outline);
    // A skinned copy shares its source's bones, which makes the outline follow the animation.
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(source);
    MeshRenderer& renderer =
        skinned ? copy.Add<SkinnedMeshRenderer>([&](auto& twin) { twin.bones = skinned->bones; })
                : copy.Add<MeshRenderer>();
    renderer.SetMesh(source->mesh());
    renderer.material = outline_material;
    renderer.casts_shadows = renderer.receives_shadows = false;
  }
}

void Selectable::OfferMergeHint() {
  const Template& hint = AssetData::Get().item_merge_fx;
  // Without an offer no hint is kept, so the question is asked again next frame; once a hint
  // exists, OnFrame stops asking.
  if (!hint || !ItemMergeFX::FindOffer(*this)) return;
  merge_hint_ = InstantiateAt(hint, GetPosition(), nullptr,
                              [&](Object& made) { made.GetOrAdd<ItemMergeFX>().target = this; });
}

bool Selectable::IsNearCamera(float distance) const {
  TheCamera* camera = TheCamera::Get();
  return camera && Distance(GetPosition(), camera->GetTargetPos()) < distance;
}

Vec3 Selectable::GetClosestInteractPoint(Vec3 pos) const {
  // Only these two types are reached at their edge; others are reached at their position, however
  // large their colliders are.
  const bool has_extent = type == SelectableType::InteractBound || type == SelectableType::InteractSurface;
  return has_extent ? GetClosestPoint(pos) : GetPosition();
}

Vec3 Selectable::GetClosestInteractPoint(Vec3 pos, Vec3 click_pos) const {
  // On a surface the player goes to the clicked point itself, not to the nearest edge.
  return type == SelectableType::InteractSurface ? click_pos : GetClosestInteractPoint(pos);
}

Vec3 Selectable::GetClosestPoint(Vec3 pos) const {
  // The object's position is the first candidate, so it is the answer when there are no colliders
  // or none is nearer.
  Vec3 best = GetPosition();
  for (const Collider* collider : colliders_) {
    // A collider that has been destroyed reads as null and offers the current best, which cannot
    // beat itself.
    const Vec3 point = collider ? collider->bounds().ClosestPoint(pos) : best;
    if (Distance(point, pos) < Distance(best, pos)) best = point;
  }
  return best;
}

Destructible* Selectable::GetDestructible() const { return destruct_; }

Character* Selectable::GetCharacter() const { return character_; }

void Selectable::EnableColliders(bool enabled) {
  for (Collider* collider : colliders_) {
    if (collider) collider->SetEnabled(enabled);
  }
}

const std::string& Selectable::GetUID() const {
  static const std::string none;
  // Looked up until found, because a UniqueID can be added after creation, as SObject::SetUID
  // does.
  if (!unique_id_) unique_id_ = object().Get<UniqueID>();
  return unique_id_ ? unique_id_->unique_id : none;
}

std::string Selectable::GetSubUID(std::string_view tag) const {
  // GetUID must run first: it fills `unique_id_`, and a text that is not empty proves the pointer
  // is set.
  return GetUID().empty() ? "" : unique_id_->GetSubUID(tag);
}

bool Selectable::LeaveIfRemoved() {
  // The object is destroyed at once, so a caller that gets true must stop and touch it no more.
  if (!PlayerData::Get().IsObjectRemoved(GetUID())) return false;
  object().DestroyNow();
  return true;
}

void Selectable::AddGroup(const GroupData* group) {
  if (group && !HasGroup(group)) active_groups_.push_back(group);
}

bool Selectable::HasGroup(const GroupData* group) const {
  return std::ranges::find(active_groups_, group) != active_groups_.end();
}

void Selectable::Use(PlayerCharacter* character, Vec3 pos) {
  if (!enabled() || is_destroyed_ || !character) return;
  PlayerUI* ui = PlayerUI::Get(character->player_id);
  ItemSlot* slot = ui ? ui->GetSelectedSlot() : nullptr;
  const MAction* merge = slot && slot->GetItem() ? slot->GetItem()->FindMergeAction(this) : nullptr;

  // A merge that cannot be done falls through to the other two, so holding an unsuitable item does
  // not block normal use. `ui` is not null here, since `merge` came from its slot.
  if (merge && merge->CanDoAction(*character, *slot, *this)) {
    merge->DoAction(*character, *slot, *this);
    ui->CancelSelection();
  } else if (const AAction* automatic = FindAutoAction(*character)) {
    automatic->DoAction(*character, *this);
  } else if (ActionSelector* selector = ActionSelector::Get(character->player_id);
             selector && !actions.empty()) {
    selector->Show(*character, *this, pos);
  }
  // Fires whichever branch ran, and also when none did.
  onUse(character);
}

const AAction* Selectable::FindAutoAction(PlayerCharacter& character) {
  return AAction::FirstPossible(actions, character, *this);
}

void Selectable::SetActive(bool visible, bool turn_off_gameobject) {
  // `dont_optimize` refuses only switching off; an object that is already off can still be
  // switched on.
  if (visible == is_active_ || (!visible && dont_optimize)) return;
  is_active_ = visible;
  // OnFrame may not run while the object is off, so an old hover would otherwise linger.
  is_hovered_ = false;
  visible ? active_list.Add(this) : active_list.Remove(this);
  // The other scripts keep running in this case; only this component and its place in the list
  // change.
  if (always_run_scripts) return SetEnabled(visible);
  SwitchScripts(visible);
  // Coming back into range must not reveal an object that the save has hidden.
  if (turn_off_gameobject) object().SetActive(visible && !PlayerData::Get().IsObjectHidden(GetUID()));
}

// What was already off, such as the heat of a dead fire, stays off.
void Selectable::SwitchScripts(bool on) {
  if (on) {
    // The list is emptied as it is read, so the next switch-off starts a fresh one.
    for (Component* script : std::exchange(switched_off_, {})) {
      if (script) script->SetEnabled(true);
    }
    return;
  }
  const auto switch_off = [this](Component& script) {
    // Noted before it is disabled, since afterwards it would look like one that was already off.
    if (script.enabled()) switched_off_.emplace_back(script);
    script.SetEnabled(false);
  };
  object().ForEach<WorldScript>(switch_off);
  object().ForEach<SeeThrough>(switch_off);  // a fade is as much its script as any
  for (Animator* animator : object().GetAllInChildren<Animator>()) switch_off(*animator);
}

void Selectable::Destroy(float delay) {
  // Only the first call counts: a second cannot fire onDestroy again or shorten the delay.
  if (std::exchange(is_destroyed_, true)) return;
  object().Destroy(delay);
  // Listeners hear of it now, even when a delay keeps the object around for a while.
  onDestroy();
}

}  // namespace vornly::QuarrowEngine
