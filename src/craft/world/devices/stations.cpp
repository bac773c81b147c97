/*
 * Connects usable objects to their panels: crafting, storage, mixing, and a chest lid that follows
 * its panel. Storage, the mixing pot and the lid depend on the object's uid, which names the
 * inventory they share with the panel.
 */
#include "craft/world/devices/stations.h"

#include "craft/core/save/inventory_data.h"
#include "craft/player/player_character.h"
#include "craft/ui/crafting/craft_panel.h"
#include "craft/ui/crafting/mixing_panel.h"
#include "craft/ui/items/storage_panel.h"
#include "craft/world/objects/buildable.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {

CraftStation* CraftStation::GetNearestInRange(Vec3 pos) {
  // Each station is judged by its own range, so a nearer one with too short a range gives way to a
  // farther one that reaches the position.
  return Nearest(GetAll(), pos, 99, [&](const CraftStation& station) {
    if (Distance(station.GetPosition(), pos) >= station.range) return false;
    const Buildable* buildable = station.object().Get<Buildable>();
    return !buildable || !buildable->IsBuilding();
  });
}

void CraftStation::OnCreate() {
  Listed::OnCreate();
  select_->onUse.Add(this, [](PlayerCharacter* player) {
    CraftPanel* panel = CraftPanel::Get(player->player_id);
    if (panel && !panel->IsVisible()) panel->Show(false);
  });
}

void Storage::OnStart() {
  // An inventory that exists marks the starting items as given, so one that the player has emptied
  // is not filled again.
  if (!HasUID() || InventoryData::Exists(GetUID())) return;
  InventoryData& inventory = *InventoryData::Get(InventoryType::Storage, GetUID());
  for (const SData* entry : starting_items) {
    if (const auto* item = dynamic_cast<const ItemData*>(entry)) inventory.AddNewItem(*item, 1);
    // Loot is rolled once here, and a failed roll leaves that entry out for good.
    if (const auto* loot = dynamic_cast<const LootData*>(entry); loot && loot->Roll())
      inventory.AddNewItem(*loot->item, loot->quantity);
  }
}

void Storage::OpenStorage(PlayerCharacter* player) {
  if (!HasUID()) return Log::Error("You must generate the UID to use the storage feature.");
  if (StoragePanel* panel = StoragePanel::Get(player->player_id))
    panel->ShowStorage(*player, GetUID(), storage_size);
}

void MixingPot::OnStart() {
  select_->onUse.Add(this, [this](PlayerCharacter* player) {
    if (!HasUID()) return Log::Error("You must generate the UID to use the mixing pot feature.");
    if (MixingPanel* panel = MixingPanel::Get()) panel->ShowMixing(*player, *this, GetUID());
  });
}

void ChestAnim::OnStart() {
  if (chest_lid) start_rot_ = chest_lid->local_rotation();
}

void ChestAnim::OnFrame() {
  ItemSlotPanel* panel = HasUID() ? ItemSlotPanel::Get(GetUID()) : nullptr;
  // Both lids take their closed rotation from `chest_lid`, and open a quarter turn from it.
  const Quat target = panel && panel->IsVisible() ? Euler(-90, 0, 0) * start_rot_ : start_rot_;
  for (Object* lid : {chest_lid, chest_lid_outline}) {
    // Each frame closes a share of the remaining angle, a fifth at 0.02 seconds, so the turn slows
    // toward the end and stops within 0.1 degrees.
    if (lid && Angle(lid->local_rotation(), target) > 0.1f)
      lid->SetLocalRotation(Slerp(lid->local_rotation(), target, 10 * Time::Delta()));
  }
}

}  // namespace vornly::QuarrowEngine
