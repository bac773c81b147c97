#pragma once

#include <span>

#include "craft/core/catalogue/catalogue.h"
#include "craft/core/catalogue/enums.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/dictionary.h"
#include "engine/resources/cache.h"
#include "engine/scene/template.h"

namespace vornly {
struct Sprite;
}

namespace vornly::QuarrowEngine {

class PlayerCharacter;
struct CharacterData;
struct ConstructionData;
struct CraftData;
struct ItemData;
struct PlantData;

/// A tag that costs, tools and actions refer to.
struct GroupData : Catalogued<GroupData> {
  std::string title;
  Asset<Sprite> icon;

  void Read(Fields& fields) override;
};

using Groups = std::vector<const GroupData*>;

/// Each in the order that the recipe first lists them.
struct CraftCostData {
  Dictionary<const ItemData*, int> craft_items;
  Dictionary<const GroupData*, int> craft_fillers;
  Dictionary<const CraftData*, int> craft_requirements;
  const GroupData* craft_near = nullptr;
};

/// Whatever can be crafted. `SObject` counts and creates the objects of a definition.
struct CraftData : Catalogued<CraftData, IdData> {
  std::string title;
  Asset<Sprite> icon;
  std::string desc;
  Groups groups;

  bool craftable = false;  // listed without being learned first
  int craft_quantity = 1;
  float craft_duration = 0;  // seconds
  int craft_sort_order = 0;
  const GroupData* craft_near = nullptr;
  std::vector<const ItemData*> craft_items;  // one that is listed twice costs two; so too for the next two
  Groups craft_fillers;
  std::vector<const CraftData*> craft_requirements;  // needed, but not used up
  Asset<AudioClip> craft_sound;

  static std::vector<const CraftData*> GetAllInGroup(const GroupData* group);
  /// Those that are craftable, or that this player has learned.
  static std::vector<const CraftData*> GetAllCraftableInGroup(const PlayerCharacter& character,
                                                              const GroupData* group);

  bool HasGroup(const GroupData* group) const;
  CraftCostData GetCraftCost() const;

  /// None when it is of another kind.
  const ItemData* GetItem() const;
  const ConstructionData* GetConstruction() const;
  const PlantData* GetPlant() const;
  const CharacterData* GetCharacter() const;

  void Read(Fields& fields) override;
};

/// How something wears out.
struct Wear {
  DurabilityType durability_type = DurabilityType::None;
  float durability = 0;  // when new: uses, or game hours

  bool HasDurability() const { return durability_type != DurabilityType::None && durability >= 0.1f; }
};

struct ConstructionData : Catalogued<ConstructionData, CraftData>, Wear {
  Template construction_prefab;
  const ItemData* take_item_data = nullptr;  // what it becomes when taken

  void Read(Fields& fields) override;
};

struct PlantData : Catalogued<PlantData, CraftData> {
  Template plant_prefab;
  std::vector<Template> growth_stage_prefabs;

  bool HasStage(int stage) const { return stage >= 0 && stage < std::ssize(growth_stage_prefabs); }
  const Template& GetStagePrefab(int stage) const {
    return HasStage(stage) ? growth_stage_prefabs[stage] : plant_prefab;
  }

  void Read(Fields& fields) override;
};

struct CharacterData : Catalogued<CharacterData, CraftData> {
  Template character_prefab;
  const ItemData* take_item_data = nullptr;

  void Read(Fields& fields) override;
};

/// A thing of the world that nobody crafts, such as a boulder.
struct SpawnData : Catalogued<SpawnData, IdData> {
  Template prefab;

  void Read(Fields& fields) override;
};

}  // namespace vornly::QuarrowEngine
