/*
 * Reads the craftable kinds and the spawned ones from JSON, and answers what a recipe costs and
 * which recipes a player may use. The group queries start from the catalogue's full list and
 * strike out what does not fit, so results keep catalogue order. Definitions are matched by
 * address throughout.
 */
#include "craft/core/catalogue/craft_data.h"

#include "craft/core/catalogue/fields.h"
#include "craft/core/catalogue/item_data.h"
#include "craft/core/save/player_character_data.h"
#include "craft/player/player_character.h"

namespace vornly::QuarrowEngine {

void GroupData::Read(Fields& fields) {
  fields("title", title);
  fields("icon", icon);
}

std::vector<const CraftData*> CraftData::GetAllInGroup(const GroupData* group) {
  // A copy, as GetAll returns the catalogue's shared list, which must stay whole.
  std::vector<const CraftData*> list = GetAll();
  std::erase_if(list, [&](const CraftData* data) { return !data->HasGroup(group); });
  return list;
}

std::vector<const CraftData*> CraftData::GetAllCraftableInGroup(const PlayerCharacter& character,
                                                                const GroupData* group) {
  const PlayerCharacterData& player = PlayerCharacterData::Get(character.player_id);
  std::vector<const CraftData*> list = GetAllInGroup(group);
  std::erase_if(list, [&](const CraftData* data) {
    // A quantity below 1 hides a recipe even from a player who has learned it. With a quantity of
    // 1 and craftable false, it shows only once its id is unlocked.
    return data->craft_quantity < 1 || !(data->craftable || player.IsIDUnlocked(data->id));
  });
  return list;
}

bool CraftData::HasGroup(const GroupData* group) const {
  return std::ranges::find(groups, group) != groups.end();
}

CraftCostData CraftData::GetCraftCost() const {
  CraftCostData cost{.craft_near = craft_near};
  // Each mention adds one, so wood, wood, stone becomes wood 2 and stone 1. The same goes for
  // fillers and requirements.
  for (const ItemData* item : craft_items) ++cost.craft_items[item];
  for (const GroupData* group : craft_fillers) ++cost.craft_fillers[group];
  for (const CraftData* requirement : craft_requirements) ++cost.craft_requirements[requirement];
  return cost;
}

// The casts need complete types, and item_data.h itself includes this class's header, so they
// cannot be written inline there.
const ItemData* CraftData::GetItem() const { return dynamic_cast<const ItemData*>(this); }

const ConstructionData* CraftData::GetConstruction() const {
  return dynamic_cast<const ConstructionData*>(this);
}

const PlantData* CraftData::GetPlant() const { return dynamic_cast<const PlantData*>(this); }

const CharacterData* CraftData::GetCharacter() const { return dynamic_cast<const CharacterData*>(this); }

void CraftData::Read(Fields& fields) {
  fields("title", title);
  fields("icon", icon);
  fields("desc", desc);
  fields("groups", groups);
  fields("craftable", craftable);
  fields("craft_quantity", craft_quantity);
  fields("craft_duration", craft_duration);
  fields("craft_sort_order", craft_sort_order);
  fields("craft_near", craft_near);
  fields("craft_items", craft_items);
  fields("craft_fillers", craft_fillers);
  fields("craft_requirements", craft_requirements);
  fields("craft_sound", craft_sound);
}

void ConstructionData::Read(Fields& fields) {
  // The shared keys must be asked for on the same Fields; otherwise title, groups and the rest
  // would keep their defaults and be logged as unknown.
  CraftData::Read(fields);
  fields("construction_prefab", construction_prefab);
  fields("take_item_data", take_item_data);
  // Wear has no Read of its own, so a member added to it must be listed both here and in
  // ItemData::Read.
  fields("durability_type", durability_type);
  fields("durability", durability);
}

void PlantData::Read(Fields& fields) {
  CraftData::Read(fields);
  fields("plant_prefab", plant_prefab);
  // A position in this list is the stage number, counted from 0; GetStagePrefab falls back to
  // plant_prefab outside it.
  fields("growth_stage_prefabs", growth_stage_prefabs);
}

void CharacterData::Read(Fields& fields) {
  CraftData::Read(fields);
  fields("character_prefab", character_prefab);
  fields("take_item_data", take_item_data);
}

// No base Read here: a SpawnData is not a CraftData, so a title in its file is reported as
// unknown.
void SpawnData::Read(Fields& fields) { fields("prefab", prefab); }

}  // namespace vornly::QuarrowEngine
