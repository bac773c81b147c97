#pragma once

#include "craft/core/catalogue/craft_data.h"
#include "craft/player/parts/player_part.h"

namespace vornly::QuarrowEngine {

class Buildable;
class Character;
class Construction;
class CraftStation;
class Plant;

/// Makes things, one at a time and on a timer, and runs build mode: a ghost that the player drags into place,
/// walks to and builds. A cost is paid only when the work is done.
class PlayerCharacterCraft : public PlayerPart {
 public:
  using BuildCallback = std::function<void(Buildable*)>;

  std::vector<const GroupData*> craft_groups;  // what can be made without a station

  Event<const CraftData*> onCraft;
  Event<Buildable*> onBuild;

  bool CanCraft(const CraftData* recipe, bool skip_near = false) const;
  /// Standing by something of the group, or holding it.
  bool IsNearOrEquipped(const GroupData* group) const;
  int CountRequirements(const CraftData* requirement) const;
  CraftStation* GetCraftStation() const;
  std::vector<const GroupData*> GetCraftGroups() const;

  void StartCraftingOrBuilding(const CraftData* recipe);
  void StartCrafting(const CraftData* recipe);
  void CompleteCrafting();
  void CancelCrafting();
  bool IsCrafting() const { return current_crafting != nullptr; }
  const CraftData* GetCurrentCrafting() const { return current_crafting; }
  float GetCraftProgress() const;

  /// These make it at once, or nothing when it cannot be paid.
  void CraftCraftable(const CraftData* recipe);
  void CraftItem(const ItemData* item, bool pay = true);
  Construction* CraftConstruction(const ConstructionData* data, bool pay = true);
  Plant* CraftPlant(const PlantData* data, int stage, bool pay = true);
  Character* CraftCharacter(const CharacterData* data, bool pay = true);

  void CraftConstructionBuildMode(const ConstructionData* data, bool pay = true, BuildCallback callback = {});
  void CraftPlantBuildMode(const PlantData* data, int stage, bool pay = true, BuildCallback callback = {});
  void CraftCharacterBuildMode(const CharacterData* data, bool pay = true, BuildCallback callback = {});
  /// Chooses the site, and walks there.
  void TryBuildAt(Vec3 pos);
  void StartCraftBuilding();
  void StartCraftBuilding(Vec3 pos);
  void CompleteBuilding();
  void CompleteBuilding(Vec3 pos);
  void CancelBuilding();
  bool IsBuildMode() const;
  /// Not in the first half second, so that the key that began build mode does not end it.
  bool CanBuild() const { return IsBuildMode() && build_timer > 0.5f; }
  bool ClickedBuild() const { return clicked_build; }
  Buildable* GetCurrentBuildable() const;

  void LearnCraft(const std::string& craft_id);
  int CountTotalCrafted(const CraftData* recipe) const;
  void ResetCraftCount(const CraftData* recipe);
  void ResetCraftCount();

 private:
  void OnStart() override;
  void OnFrame() override;

  void PayCraftingCost(const CraftData* recipe);
  /// True when there is nothing to pay, or it has been paid.
  bool Settle(const CraftData* recipe, bool pay);
  void Record(const CraftData* recipe);
  /// Makes a thing of the world, then pays for it and counts it. Bad data costs nothing: what has no template
  /// is logged and neither paid for nor counted.
  template <class Kind>
  Kind* Make(const CraftData* recipe, bool pay, const std::function<Kind*()>& make);
  static void LogNoTemplate(const CraftData& recipe);
  Vec3 Ahead(float distance) const { return object().position() + object().forward() * distance; }

  void EnterBuildMode(const CraftData* data, bool pay, BuildCallback callback,
                      const std::function<Component*()>& make_ghost);
  bool IsBuildAffordable() const { return !build_pay_cost || CanCraft(current_build_data, true); }
  bool FixGhostAt(Vec3 pos);
  void ForgetGhost();

  const CraftData* current_crafting = nullptr;
  Ref<Object> craft_progress;
  float craft_timer = 0;

  Ref<Buildable> current_buildable;
  const CraftData* current_build_data = nullptr;
  BuildCallback build_callback;
  float build_timer = 0;
  bool clicked_build = false, build_pay_cost = false;
};

}  // namespace vornly::QuarrowEngine
