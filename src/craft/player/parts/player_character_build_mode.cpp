/*
 * Places buildings, plants and creatures by way of a ghost that the player positions first.
 * Entering the mode makes the ghost and remembers its recipe, payment and callback. A click fixes
 * the spot and sends the character there, StartCraftBuilding begins the work, and CompleteBuilding
 * pays and turns the ghost into the real thing. Each of these steps tests the spot again, since it
 * may have become blocked in between.
 */
#include "craft/core/save/player_data.h"
#include "craft/core/the_audio.h"
#include "craft/player/parts/player_character_craft.h"
#include "craft/ui/player_ui.h"
#include "craft/world/creatures/character.h"
#include "craft/world/objects/buildable.h"
#include "craft/world/objects/construction.h"
#include "craft/world/objects/plant.h"

namespace vornly::QuarrowEngine {

Buildable* PlayerCharacterCraft::GetCurrentBuildable() const { return current_buildable; }

bool PlayerCharacterCraft::IsBuildMode() const {
  return current_buildable && current_buildable->IsBuilding();
}

void PlayerCharacterCraft::CraftConstructionBuildMode(const ConstructionData* data, bool pay,
                                                      BuildCallback callback) {
  // Capturing by reference is fine here, because EnterBuildMode calls the maker before it returns
  // and does not store it.
  EnterBuildMode(data, pay, std::move(callback),
                 [&] { return Construction::CreateBuildMode(data, Ahead(1)); });
}

void PlayerCharacterCraft::CraftPlantBuildMode(const PlantData* data, int stage, bool pay,
                                               BuildCallback callback) {
  EnterBuildMode(data, pay, std::move(callback),
                 [&] { return Plant::CreateBuildMode(data, Ahead(0), stage); });
}

void PlayerCharacterCraft::CraftCharacterBuildMode(const CharacterData* data, bool pay,
                                                   BuildCallback callback) {
  EnterBuildMode(data, pay, std::move(callback), [&] { return Character::CreateBuildMode(data, Ahead(1)); });
}

void PlayerCharacterCraft::EnterBuildMode(const CraftData* data, bool pay, BuildCallback callback,
                                          const std::function<Component*()>& make_ghost) {
  // The cost is checked here only when it is to be paid, and nothing is taken until the building
  // is complete.
  if (!data || (pay && !CanCraft(data))) return;
  // Made and checked before anything else is touched, so a recipe without a usable template leaves
  // the current crafting and build state as they were.
  Component* ghost = make_ghost();
  Buildable* buildable = ghost ? ghost->object().Get<Buildable>() : nullptr;
  if (!buildable) {
    if (ghost) ghost->object().DestroyNow();
    return LogNoTemplate(*data);
  }
  // Has to come before the new ghost is stored, so that the cancelling cannot touch it.
  CancelCrafting();
  current_buildable = buildable;
  current_buildable->StartBuild(character);
  current_build_data = data;
  build_pay_cost = pay;
  build_callback = std::move(callback);
  build_timer = 0;
}

// Tries the spot and commits to it only if building is allowed there; callers must have checked
// that there is a ghost.
bool PlayerCharacterCraft::FixGhostAt(Vec3 pos) {
  current_buildable->SetBuildPositionTemporary(pos);
  if (!current_buildable->CheckIfCanBuild()) return false;
  current_buildable->SetBuildPosition(pos);
  return true;
}

void PlayerCharacterCraft::TryBuildAt(Vec3 pos) {
  // Once a click has been accepted, further clicks are ignored until the ghost is forgotten.
  if (clicked_build || current_crafting || !current_buildable || !FixGhostAt(pos)) return;
  clicked_build = true;
  character->MoveTo(pos);
}

void PlayerCharacterCraft::StartCraftBuilding() {
  if (current_buildable) StartCraftBuilding(current_buildable->object().position());
}

void PlayerCharacterCraft::StartCraftBuilding(Vec3 pos) {
  if (!current_buildable || current_crafting || !IsBuildAffordable() || !FixGhostAt(pos)) return;
  StartCrafting(current_build_data);
  character->FaceTorward(pos);
}

void PlayerCharacterCraft::CompleteBuilding() {
  if (current_buildable) CompleteBuilding(current_buildable->object().position());
}

void PlayerCharacterCraft::CompleteBuilding(Vec3 pos) {
  // Without crafting under way nothing is built, so StartCraftBuilding has to come first.
  if (!current_crafting || !current_buildable || !IsBuildAffordable() || !FixGhostAt(pos)) return;
  Buildable* built = current_buildable;
  // Copied because ForgetGhost clears the member before the callback is called.
  const BuildCallback callback = build_callback;
  character->FaceTorward(pos);
  if (build_pay_cost) PayCraftingCost(current_build_data);
  built->FinishBuild();
  character->Data().AddCraftCount(current_build_data->id);
  // Build mode is over before any listener or callback runs, so one of them can enter it again
  // without having its new ghost wiped here.
  ForgetGhost();

  character->StopAutoMove();
  PlayerUI::CancelSelectionOf(character->player_id);
  TheAudio::SFX("craft", built->build_audio);
  onBuild(built);
  if (callback) callback(built);
  character->TriggerAction(1);
}

void PlayerCharacterCraft::CancelBuilding() {
  if (!current_buildable) return;
  current_buildable->object().Destroy();
  ForgetGhost();
  // Left running, the work on this ghost would end in a second copy at the player's feet.
  CancelCrafting();
}

// Drops the references only; the object itself is left to the caller, which has either finished or
// destroyed it.
void PlayerCharacterCraft::ForgetGhost() {
  current_buildable = nullptr;
  current_build_data = nullptr;
  build_callback = nullptr;
  clicked_build = false;
}

}  // namespace vornly::QuarrowEngine
