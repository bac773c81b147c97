/*
 * Handles items lying in the world, each backed by a saved record. Create writes the record first
 * and lets Spawn build the object from it, the same way as for a record already saved. Using the
 * item or coming close offers it to the player's inventory. Taking it, spoiling it or eating the
 * last one ends in DestroyItem, which removes record and object.
 */
#include "craft/world/objects/item.h"

#include "craft/core/physics_tool.h"
#include "craft/core/the_audio.h"
#include "craft/core/the_game.h"
#include "craft/player/parts/player_character_inventory.h"
#include "craft/player/player_character.h"
#include "engine/scene/scenes.h"

namespace vornly::QuarrowEngine {

Item* Item::Create(const ItemData* data, Vec3 pos, int quantity) {
  return data ? Create(data, pos, quantity, data->durability, "") : nullptr;
}

Item* Item::Create(const ItemData* data, Vec3 pos, int quantity, float durability, const std::string& uid) {
  // Checked before the record is added, so no record is left behind without an object.
  if (!data || !data->item_prefab || quantity <= 0) return nullptr;
  return Spawn(
      PlayerData::Get().AddDroppedItem(data->id, Scenes::ActiveName(), pos, quantity, durability, uid).uid);
}

Item* Item::Spawn(const std::string& uid, Object* parent) {
  const DroppedItemData* record = PlayerData::Get().GetDroppedItem(uid);
  const ItemData* kind =
      record && record->scene == Scenes::ActiveName() ? ItemData::Get(record->item_id) : nullptr;
  if (!kind) return nullptr;
  return Make(kind, kind->item_prefab, {record->pos, {}, uid, parent},
              [&](Item& item) { item.quantity = record->quantity; });
}

void Item::OnCreate() {
  Kind::OnCreate();
  select_->onUse.Add(this, [this](PlayerCharacter* player) { player->Inventory()->TakeItem(this); });
  select_->onDestroy.Add(this, [this] { PlayerData::Get().dropped_items.Remove(GetUID()); });
}

void Item::OnStart() {
  if (LeaveIfRemoved() || !snap_to_ground) return;
  // The ray starts 0.5 above the item and reaches 20 below it. The item's own colliders are
  // skipped and the first other hit decides, which relies on hits coming nearest first. A ground
  // less than 0.1 below, at a distance up to 0.6, leaves the item in place.
  for (const Hit& hit :
       Physics::RayCastAll({GetPosition() + kUp * 0.5f, -kUp}, 20.5f, {kAllLayers, Triggers::Ignore})) {
    if (hit.object().IsWithin(object())) continue;
    if (hit.distance > 0.6f) object().SetPosition(hit.point);
    return;
  }
}

void Item::OnFrame() {
  if (TheGame::Paused()) return;
  if (was_spawned && data && data->HasDurability() && select_->IsActive()) {
    if (const DroppedItemData* record = SaveData(); record && record->durability <= 0) return DestroyItem();
  }
  if (auto_collect_range <= 0.1f) return;
  if (PlayerCharacter* player = PlayerCharacter::GetNearest(GetPosition(), auto_collect_range))
    player->Inventory()->AutoTakeItem(this);
}

void Item::TakeItem() {
  if (is_gone_) return;
  onTake();
  TheAudio::SFX("item", take_audio);
  SpawnEffect(take_fx, GetPosition());
  DestroyItem();
}

void Item::SpoilItem() {
  // Three spoiled items leave three containers. An item without `container_data` leaves none, as
  // Create returns null for it.
  if (!is_gone_ && data) Create(data->container_data, GetPosition(), quantity);
  DestroyItem();
}

void Item::EatItem() {
  // Eating one of two writes 1 to the record, and eating the last removes it.
  if (--quantity <= 0) return DestroyItem();
  if (DroppedItemData* record = SaveData()) record->quantity = quantity;
}

void Item::DestroyItem() {
  // Set first, so an `onDestroy` listener that comes back here does nothing.
  if (std::exchange(is_gone_, true)) return;
  if (was_spawned) PlayerData::Get().dropped_items.Remove(GetUID());
  MarkRemoved();
  onDestroy();
  object().DestroyNow();
}

}  // namespace vornly::QuarrowEngine
