/*
 * Tells the NRBF reader and writer which members each saved type has, and under which names. Each
 * macro call specialises `Schema` for one type, whose `Members` passes the listed members to a
 * visitor in turn, so writing and reading share one list. The helper macros are undefined at the
 * end, which keeps names as short as `M` out of the including files.
 */
#pragma once

#include "craft/core/save/player_data.h"
#include "services/nrbf/schema.h"

// The classes of a save file, with their members in the file's order. Saves that exist depend on every name.
namespace vornly::nrbf {

// The type of `object` is deduced, so one body serves a const game being written and a mutable one
// being read. An enum has no members, which leaves both parameters unused.
#define VORNLY_SAVED(Type, is_value, members)                                                           \
  template <>                                                                                           \
  struct Schema<QuarrowEngine::Type> {                                                                  \
    static constexpr std::string_view kName = "QuarrowEngine." #Type, kLibrary = "Quarrow";             \
    static constexpr bool kIsValue = is_value;                                                          \
    static void Members([[maybe_unused]] const auto& visit, [[maybe_unused]] auto& object) { members; } \
  }
// The C++ name becomes the name in the file: `M(pos)` turns into `visit("pos", object.pos)`, so
// renaming a member changes the format.
#define M(member) visit(#member, object.member)
#define VORNLY_SAVED_ENUM(Type) VORNLY_SAVED(Type, true, )
// The parentheses make the list a single macro argument, and its commas become comma operators,
// which run the visits from left to right.
#define VORNLY_SAVED_VALUE(Type, ...) VORNLY_SAVED(Type, true, (__VA_ARGS__))
#define VORNLY_SAVED_CLASS(Type, ...) VORNLY_SAVED(Type, false, (__VA_ARGS__))

VORNLY_SAVED_ENUM(AttributeType);
VORNLY_SAVED_ENUM(BonusType);
VORNLY_SAVED_ENUM(InventoryType);

// `Vector3Data` is an alias, so this is the schema of `Vec3` itself, saved under the alias's name.
VORNLY_SAVED_VALUE(Vector3Data, M(x), M(y), M(z));
VORNLY_SAVED_VALUE(QuaternionData, M(x), M(y), M(z), M(w));

VORNLY_SAVED_CLASS(InventoryItemData, M(item_id), M(quantity), M(durability), M(uid));
VORNLY_SAVED_CLASS(InventoryData, M(items), M(type), M(uid), M(size));
VORNLY_SAVED_CLASS(TimedBonusData, M(bonus), M(time), M(value));
VORNLY_SAVED_CLASS(PlayerPetData, M(pet_id), M(uid));
VORNLY_SAVED_CLASS(PlayerCharacterData, M(player_id), M(position), M(xp), M(gold), M(attributes),
                   M(timed_bonus_effects), M(crafted_count), M(kill_count), M(unlocked_ids), M(pets));
// Inherited members are listed beside the type's own, and the order is not the struct's: `item_id`
// comes between `uid` and `scene`.
VORNLY_SAVED_CLASS(DroppedItemData, M(uid), M(item_id), M(scene), M(pos), M(quantity), M(durability));
VORNLY_SAVED_CLASS(BuiltConstructionData, M(uid), M(construction_id), M(scene), M(pos), M(rot),
                   M(durability));
VORNLY_SAVED_CLASS(SowedPlantData, M(uid), M(plant_id), M(scene), M(pos), M(rot), M(growth_stage));
VORNLY_SAVED_CLASS(TrainedCharacterData, M(uid), M(character_id), M(scene), M(pos), M(rot));
VORNLY_SAVED_CLASS(SpawnedData, M(id), M(uid), M(scene), M(pos), M(rot), M(scale));
VORNLY_SAVED_CLASS(SceneObjectData, M(uid), M(scene), M(pos), M(rot));
VORNLY_SAVED_CLASS(RegrowthData, M(data_id), M(uid), M(scene), M(pos), M(rot), M(scale), M(time),
                   M(probability));
VORNLY_SAVED_CLASS(PlayerData, M(filename), M(version), M(last_save), M(world_seed), M(current_scene),
                   M(current_entry_index), M(day), M(day_time), M(play_time), M(master_volume),
                   M(music_volume), M(sfx_volume), M(player_characters), M(inventories), M(unique_ids),
                   M(unique_floats), M(unique_strings), M(removed_objects), M(hidden_objects),
                   M(dropped_items), M(built_constructions), M(sowed_plants), M(trained_characters),
                   M(spawned_objects), M(scene_objects), M(world_regrowth));

#undef M
#undef VORNLY_SAVED
#undef VORNLY_SAVED_ENUM
#undef VORNLY_SAVED_VALUE
#undef VORNLY_SAVED_CLASS

}  // namespace vornly::nrbf
