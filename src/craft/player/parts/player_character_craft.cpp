/*
 * Turns recipes into things, checking that the player can afford them and taking the ingredients
 * when the work ends. StartCraftingOrBuilding sends constructions and plants to build mode and the
 * rest to StartCrafting, which sets current_crafting and craft_timer; OnFrame then watches both
 * until it cancels or completes the craft. CompleteCrafting leads through CraftCraftable to
 * CraftItem or Make, which check the cost again, since the inventory may have changed meanwhile,
 * then pay and record.
 */
#include "craft/player/parts/player_character_craft.h"

#include "craft/core/save/player_data.h"
#include "craft/core/the_audio.h"
#include "craft/player/ingredients.h"
#include "craft/player/parts/player_character_inventory.h"
#include "craft/player/player_controls.h"
#include "craft/ui/player_ui.h"
#include "craft/world/creatures/character.h"
#include "craft/world/devices/stations.h"
#include "craft/world/objects/construction.h"
#include "craft/world/objects/plant.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {

bool PlayerCharacterCraft::CanCraft(const CraftData* recipe, bool skip_near) const {
  if (!recipe) return false;
  const CraftCostData cost = recipe->GetCraftCost();
  // Requirements are counted but not paid: PayCraftingCost takes the items and fillers alone. A
  // recipe that requires 1 of a tool and costs 3 of a material uses up the 3 and leaves the tool.
  for (const auto& [requirement, count] : cost.craft_requirements) {
    if (CountRequirements(requirement) < count) return false;
  }
  const PlayerCharacterInventory* inventory = character->Inventory();
  return HoldsIngredients(cost, std::bind_front(&PlayerCharacterInventory::CountItem, inventory),
                          std::bind_front(&PlayerCharacterInventory::CountItemInGroup, inventory)) &&
         (skip_near || !cost.craft_near || IsNearOrEquipped(cost.craft_near));
}

bool PlayerCharacterCraft::IsNearOrEquipped(const GroupData* group) const {
  return character->IsNearGroup(group) || character->EquipData().HasItemInGroup(group, 1);
}

int PlayerCharacterCraft::CountRequirements(const CraftData* requirement) const {
  // An item counts by how many the player holds, anything else by how many of it are in the scene.
  const ItemData* item = requirement->GetItem();
  return item ? character->Inventory()->CountItem(item) : SObject::CountSceneObjects(requirement);
}

CraftStation* PlayerCharacterCraft::GetCraftStation() const {
  return CraftStation::GetNearestInRange(object().position());
}

std::vector<const GroupData*> PlayerCharacterCraft::GetCraftGroups() const {
  const CraftStation* station = GetCraftStation();
  // A station's groups replace the player's own rather than add to them.
  return station ? station->craft_groups : craft_groups;
}

void PlayerCharacterCraft::OnStart() {
  if (PlayerUI* hud = PlayerUI::Get(character->player_id))
    hud->onCancelSelection.Add(this, &PlayerCharacterCraft::CancelBuilding);
}

void PlayerCharacterCraft::OnFrame() {
  if (!character->IsPlaying()) return;
  build_timer += Time::Delta();
  craft_timer += Time::Delta();
  if (character->Controls().IsPressUICancel() || character->Controls().IsPressPause()) CancelBuilding();
  // Tested before completion, so a player who moves in the very frame the time runs out gets
  // nothing and pays nothing.
  if (current_crafting && character->IsMoving()) CancelCrafting();
  if (current_crafting && craft_timer > current_crafting->craft_duration) CompleteCrafting();
}

void PlayerCharacterCraft::StartCraftingOrBuilding(const CraftData* recipe) {
  if (!CanCraft(recipe)) return;
  if (recipe->GetConstruction()) {
    CraftConstructionBuildMode(recipe->GetConstruction());
  } else if (recipe->GetPlant()) {
    CraftPlantBuildMode(recipe->GetPlant(), 0);
  } else {
    // Else the end of this craft would be taken for the end of that build.
    CancelBuilding();
    StartCrafting(recipe);
  }
  TheAudio::SFX("craft", recipe->craft_sound);
}

void PlayerCharacterCraft::StartCrafting(const CraftData* recipe) {
  if (current_crafting || !recipe) return;
  current_crafting = recipe;
  craft_timer = 0;
  // OnFrame cancels a craft while the character moves, so a walk still under way would end this
  // one at once.
  character->StopMove();
  craft_progress = character->ShowProgress(recipe->craft_duration);
  if (recipe->craft_duration < 0.01f) CompleteCrafting();
}

void PlayerCharacterCraft::CompleteCrafting() {
  // current_crafting is cleared only afterwards, so an onCraft listener called from CraftCraftable
  // still sees it set, and a StartCrafting from there is ignored.
  GetCurrentBuildable() ? CompleteBuilding() : CraftCraftable(current_crafting);
  current_crafting = nullptr;
}

void PlayerCharacterCraft::CancelCrafting() {
  // Nothing has been paid at this point, so there is nothing to give back.
  current_crafting = nullptr;
  if (craft_progress) craft_progress->Destroy();
  CancelBuilding();
}

float PlayerCharacterCraft::GetCraftProgress() const {
  // The threshold keeps a duration of 0 out of the division. At 0.5 seconds into a craft of 2 the
  // result is 0.25.
  return current_crafting && current_crafting->craft_duration > 0.01f
             ? craft_timer / current_crafting->craft_duration
             : 0;
}

void PlayerCharacterCraft::PayCraftingCost(const CraftData* recipe) {
  const CraftCostData cost = recipe->GetCraftCost();
  for (const auto& [item, count] : cost.craft_items) character->Inventory()->UseItem(item, count);
  for (const auto& [group, count] : cost.craft_fillers) character->Inventory()->UseItemInGroup(group, count);
}

bool PlayerCharacterCraft::Settle(const CraftData* recipe, bool pay) {
  // Without pay the recipe goes through unchecked, which lets a caller hand something out for
  // free; a null recipe fails either way.
  if (!recipe || (pay && !CanCraft(recipe))) return false;
  if (pay) PayCraftingCost(recipe);
  return true;
}

void PlayerCharacterCraft::Record(const CraftData* recipe) {
  character->Data().AddCraftCount(recipe->id);
  onCraft(recipe);
}

void PlayerCharacterCraft::CraftCraftable(const CraftData* recipe) {
  if (!recipe) return;
  // Each of these calls does nothing for a null, so the recipe's getters need no test here.
  CraftItem(recipe->GetItem());
  CraftConstruction(recipe->GetConstruction());
  CraftPlant(recipe->GetPlant(), 0);
  CraftCharacter(recipe->GetCharacter());
}

void PlayerCharacterCraft::CraftItem(const ItemData* item, bool pay) {
  if (!Settle(item, pay)) return;
  // Comes after the payment, so that room left by the ingredients can be used. Record runs once,
  // whatever craft_quantity is.
  character->Inventory()->GainItem(item, item->craft_quantity);
  Record(item);
}

template <class Kind>
Kind* PlayerCharacterCraft::Make(const CraftData* recipe, bool pay, const std::function<Kind*()>& make) {
  // The cost is checked before make runs, because make puts the object into the world and nothing
  // below would take it out again.
  if (!recipe || (pay && !CanCraft(recipe))) return nullptr;
  Kind* made = make();
  if (!made) {
    LogNoTemplate(*recipe);
    return nullptr;
  }
  if (pay) PayCraftingCost(recipe);
  Record(recipe);
  return made;
}

void PlayerCharacterCraft::LogNoTemplate(const CraftData& recipe) {
  Log::Error("\"{}\" cannot be made: it has no template", recipe.id);
}

Construction* PlayerCharacterCraft::CraftConstruction(const ConstructionData* data, bool pay) {
  return Make<Construction>(data, pay, [&] { return Construction::Create(data, Ahead(1)); });
}

Plant* PlayerCharacterCraft::CraftPlant(const PlantData* data, int stage, bool pay) {
  return Make<Plant>(data, pay, [&] { return Plant::Create(data, Ahead(0.4f), stage); });
}

Character* PlayerCharacterCraft::CraftCharacter(const CharacterData* data, bool pay) {
  return Make<Character>(data, pay, [&] { return Character::Create(data, Ahead(0.8f)); });
}

void PlayerCharacterCraft::LearnCraft(const std::string& craft_id) { character->Data().UnlockID(craft_id); }

int PlayerCharacterCraft::CountTotalCrafted(const CraftData* recipe) const {
  return recipe ? character->Data().GetCraftCount(recipe->id) : 0;
}

void PlayerCharacterCraft::ResetCraftCount(const CraftData* recipe) {
  if (recipe) character->Data().ResetCraftCount(recipe->id);
}

void PlayerCharacterCraft::ResetCraftCount() { character->Data().ResetCraftCount(); }

}  // namespace vornly::QuarrowEngine
