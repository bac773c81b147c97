/*
 * Turns saved records into live objects when a scene starts, and ages those records on each frame
 * that the game runs. Both halves go through `KeysHere`, which picks the records of the active
 * scene and returns their keys, so that spawning, spoiling or killing can change the tables
 * afterwards. The records hold the lasting state; objects are looked up by uid only once a record
 * has run out.
 */
#include "craft/core/saved_world.h"

#include "craft/core/chance.h"
#include "craft/player/player_character.h"
#include "craft/player/the_camera.h"
#include "craft/world/creatures/character.h"
#include "craft/world/objects/construction.h"
#include "craft/world/objects/item.h"
#include "craft/world/objects/plant.h"
#include "craft/world/objects/regrowth.h"
#include "craft/world/objects/spawnable.h"
#include "craft/world/scenery/zones.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

// Acting on a record may add others, so keys are gathered first.
template <class Record>
std::vector<std::string> KeysHere(PlayerData::Table<Record>& table, const auto& is_wanted) {
  std::vector<std::string> keys;
  for (auto& [uid, record] : table) {
    // The test runs before the scene is compared, because the ageing tests also subtract time.
    // Records in other scenes therefore grow older too, and one that runs out there is acted on
    // once its own scene is active.
    if (is_wanted(record) && record.scene == Scenes::ActiveName()) keys.push_back(uid);
  }
  return keys;
}

template <class Kind, class Record>
void SpawnAll(PlayerData::Table<Record>& table, Object& parent) {
  for (const std::string& uid : KeysHere(table, [](const Record&) { return true; }))
    Kind::Spawn(uid, &parent);
}

// The entry index chooses the place: above zero is an exit zone, below zero the saved position,
// and zero, or a zone that is not found, leaves the body where the scene has it. `TheGame::Save`
// writes -1, so a loaded game resumes where it was saved.
void PlacePlayer(PlayerCharacter& player, PlayerData& data) {
  Object& body = player.object();
  Vec3& saved = data.GetPlayerCharacter(player.player_id).position;
  const ExitZone* zone =
      data.current_entry_index > 0 ? ExitZone::GetIndex(data.current_entry_index) : nullptr;
  if (zone || data.current_entry_index < 0) {
    body.SetPosition(zone ? zone->object().position() + zone->entry_offset : saved);
    if (TheCamera* camera = TheCamera::Get()) camera->MoveToTarget(body.position());
  }
  // The player faces away from the zone, along its entry offset. An offset with almost no
  // horizontal length gives no direction to normalize, so the rotation is then left alone.
  if (const Vec3 inward = zone ? Flattened(zone->entry_offset) : kZero; Length(inward) > 0.1f) {
    body.SetRotation(LookRotation(inward));
    player.FaceTorward(body.position() + Normalized(inward));
  }
  saved = body.position();
}

// Only spoilage falls with time, but an item with another kind of durability is also spoiled here
// once it has reached zero.
void AgeItems(PlayerData& data, float hours) {
  const auto spoils = [&](DroppedItemData& record) {
    const ItemData* item = ItemData::Get(record.item_id);
    if (item && item->durability_type == DurabilityType::Spoilage) record.durability -= hours;
    return item && item->HasDurability() && record.durability <= 0;
  };
  for (const std::string& uid : KeysHere(data.dropped_items, spoils)) {
    if (Item* item = Item::GetByUID(uid)) item->SpoilItem();
  }
}

void AgeConstructions(PlayerData& data, float hours) {
  const auto wears_out = [&](BuiltConstructionData& record) {
    const ConstructionData* kind = ConstructionData::Get(record.construction_id);
    if (!kind || !kind->HasDurability()) return false;
    // Wear by use is not counted down by the clock, yet such a construction is still killed here
    // when its uses are gone.
    if (kind->durability_type != DurabilityType::UsageCount) record.durability -= hours;
    return record.durability <= 0;
  };
  for (const std::string& uid : KeysHere(data.built_constructions, wears_out)) {
    if (Construction* construction = Construction::GetByUID(uid)) construction->Kill();
  }
}

}  // namespace

void RestoreSavedWorld(PlayerData& data) {
  const std::string& scene = Scenes::ActiveName();
  Object& parent = Object::Create("SaveFileSpawns");
  SpawnAll<Construction>(data.built_constructions, parent);
  for (PlayerCharacter& player : PlayerCharacter::GetAll()) {
    // `TheGame::OnStart` updates `current_scene` after this call, so the comparison still sees the
    // scene that the save or the scene change named. In any other scene the players stay where
    // they are.
    if (data.current_scene == scene) PlacePlayer(player, data);
    // Pets are moved to this scene beside their owner before the characters are spawned below, so
    // they appear here and not where they were left.
    for (const auto& [uid, pet] : data.GetPlayerCharacter(player.player_id).pets) {
      data.SetCharacterPosition(uid, scene, player.object().position() + RandomHeading(),
                                player.object().rotation());
    }
  }
  SpawnAll<Character>(data.trained_characters, parent);
  SpawnAll<Plant>(data.sowed_plants, parent);
  SpawnAll<Spawnable>(data.spawned_objects, parent);
  SpawnAll<Item>(data.dropped_items, parent);
}

void AgeSavedWorld(PlayerData& data, float game_speed) {
  // At 24 game hours in a real hour the speed is 24 / 3600, about 0.0067, so a frame of 0.02
  // seconds ages things by about 0.00013 hours.
  const float hours = game_speed * Time::Delta();
  AgeItems(data, hours);
  for (const auto& [uid, inventory] : data.inventories) inventory->UpdateAllDurability(game_speed);
  AgeConstructions(data, hours);
  for (const auto& [id, player] : data.player_characters) {
    for (auto& [type, bonus] : player->timed_bonus_effects) {
      if ((bonus.time -= hours) <= 0) player->RemoveTimedBonus(type);
    }
  }
  for (const std::string& uid :
       KeysHere(data.world_regrowth, [&](RegrowthData& due) { return (due.time -= hours) <= 0; })) {
    // Spawning reads the record, so it has to come before the removal.
    Regrowth::SpawnRegrowth(*data.world_regrowth.Find(uid));
    data.world_regrowth.Remove(uid);
  }
}

}  // namespace vornly::QuarrowEngine
