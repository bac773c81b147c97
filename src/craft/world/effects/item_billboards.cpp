/*
 * Shows item icons in the world: beside the pointer, over an object that the selected item can be
 * used on, and flying into an inventory slot. The pointer and merge effects find an item and an
 * action each frame and pass them to Show, which hides, places and titles the icon. The flying
 * icon works alone, and ends itself on arrival, after two seconds, or when its slot holds nothing.
 */
#include "craft/world/effects/item_billboards.h"

#include "craft/core/save/inventory_data.h"
#include "craft/core/the_data.h"
#include "craft/player/player_character.h"
#include "craft/player/player_controls.h"
#include "craft/player/player_controls_mouse.h"
#include "craft/player/the_camera.h"
#include "craft/ui/items/item_slot.h"
#include "craft/ui/items/item_slot_panel.h"
#include "craft/world/actions/action.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace vornly::QuarrowEngine {
namespace {

void FaceCamera(Object& object) {
  if (TheCamera* camera = TheCamera::Get()) object.SetRotation(LookRotation(camera->GetFacingDir()));
}

}  // namespace

void ItemBillboard::Show(Vec3 pos, const ItemData* item, const MAction* action) {
  SetShown(icon_group, item != nullptr);
  if (title) {
    title->SetEnabled(item && action);
    title->text = action ? action->title : "";
  }
  if (!item) return;
  if (icon) icon->sprite = item->icon;
  object().SetPosition(pos);
  Canvas* screen = icon_group ? icon_group->GetInParents<Canvas>() : nullptr;
  const Camera* camera = TheCamera::GetCamera();
  // Only an overlay canvas needs the position turned into screen coordinates; otherwise the object
  // stands in the world and is turned to the camera.
  if (!screen || screen->mode != Canvas::Mode::Overlay || !camera) return FaceCamera(object());
  screen->Fit();  // it moved with this object
  icon_group->Get<Element>()->SetOffset(screen->element().ScreenToLocal(Vec2(camera->WorldToScreen(pos))));
}

void ItemPointerFX::OnFrame() {
  PlayerCharacter* player = PlayerCharacter::GetFirst();
  PlayerControls* controls = PlayerControls::GetFirst();
  // The mouse controls are checked here because the FindPosition overrides use them without a
  // check of their own.
  if (!player || !controls || !PlayerControlsMouse::Get()) return;
  // Slot and hovered object are looked up only at `refresh_rate`, while the position and the test
  // of the action run each frame.
  if (timer_.Tick(Time::Delta(), refresh_rate)) {
    current_slot_ = FindSlot();
    current_select_ = current_slot_ ? Selectable::GetNearestHover(object().position()) : nullptr;
  }
  // With a gamepad the item is null, which hides the icon.
  const ItemData* item = current_slot_ && !controls->IsGamePad() ? current_slot_->GetItem() : nullptr;
  const MAction* action = item ? item->FindMergeAction(current_select_.get()) : nullptr;
  const bool applies = action && IsInReach(*current_select_, *player) &&
                       action->CanDoAction(*player, *current_slot_, *current_select_);
  // An action that is out of reach or cannot be done costs only the title; the icon still follows
  // the pointer.
  Show(FindPosition(), item, applies ? action : nullptr);
}

ItemSlot* ItemDragFX::FindSlot() const { return ItemSlotPanel::GetDragSlotInAllPanels(); }

Vec3 ItemDragFX::FindPosition() const { return PlayerControlsMouse::Get()->GetMouseWorldPosition(); }

// A dragged item gets its title only within use range; a selected one keeps the base's answer,
// which is true at any distance.
bool ItemDragFX::IsInReach(const Selectable& select, const PlayerCharacter& player) const {
  return select.IsInUseRange(player.object().position());
}

ItemSlot* ItemSelectedFX::FindSlot() const { return ItemSlotPanel::GetSelectedSlotInAllPanels(); }

Vec3 ItemSelectedFX::FindPosition() const { return PlayerControlsMouse::Get()->GetPointingPos(); }

const MAction* ItemMergeFX::FindOffer(Selectable& select) {
  ItemSlot* slot = select.IsActive() ? ItemSlotPanel::GetSelectedSlotInAllPanels() : nullptr;
  const MAction* action = slot && slot->GetItem() ? slot->GetItem()->FindMergeAction(&select) : nullptr;
  const auto can = [&](PlayerCharacter& player) { return action->CanDoAction(player, *slot, select); };
  // `can` uses the action and the slot unchecked, so the action must be tested first; it is set
  // only when there is a slot with an item.
  return action && PlayerCharacter::GetAll().Find(can) ? action : nullptr;
}

void ItemMergeFX::OnFrame() {
  const MAction* action = target ? FindOffer(*target) : nullptr;
  if (!action) return object().DestroyNow();
  // The offer found above proves that a selected slot exists and holds an item.
  Show(target->GetPosition(), ItemSlotPanel::GetSelectedSlotInAllPanels()->GetItem(), action);
}

void ItemTakeFX::DoTakeFX(Vec3 pos, const ItemData* item, InventoryType inventory, int target_slot) {
  const Template& effect = AssetData::Get().item_take_fx;
  // A negative slot means there is nowhere to fly to.
  if (!effect || !item || target_slot < 0) return;
  ItemTakeFX& flight = effect.Instantiate(pos).GetOrAdd<ItemTakeFX>();
  flight.inventory_target_ = inventory;
  flight.slot_target_ = target_slot;
  if (flight.icon) flight.icon->sprite = item->icon;
}

void ItemTakeFX::OnStart() {
  start_pos_ = object().position();
  start_scale_ = object().local_scale();
  object().Destroy(2);
}

void ItemTakeFX::OnFrame() {
  ItemSlotPanel* panel = ItemSlotPanel::Get(inventory_target_);
  if (!panel || !panel->GetInventory() || !panel->GetInventory()->HasItemIn(slot_target_))
    return object().Destroy();
  const Vec3 slot = panel->GetSlotWorldPosition(slot_target_);
  const float left = Distance(object().position(), slot);
  if (left < 0.1f) return object().Destroy();
  object().SetPosition(MoveTowards(object().position(), slot, fx_speed * Time::Delta()));
  // The icon shrinks with the distance left: 4 of 10 gives 0.4 of its size. The slot's place is
  // read anew each frame and can move away, so the clamp keeps the icon from outgrowing its start.
  FaceCamera(object().SetLocalScale(start_scale_ * Clamp01(left / Distance(start_pos_, slot))));
}

}  // namespace vornly::QuarrowEngine
