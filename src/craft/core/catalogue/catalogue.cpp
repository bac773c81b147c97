/*
 * Loads the data folders once, in two passes. The first parses the files and makes a bare
 * definition for each object, with only its id set; the second fills them all in through Fields,
 * which looks up other definitions by id. The order matters, because an index is built once, on
 * its first lookup, from the definitions that exist by then.
 */
#include "craft/core/catalogue/catalogue.h"

#include <set>

#include "craft/core/catalogue/biome_data.h"
#include "craft/core/catalogue/fields.h"
#include "craft/core/catalogue/item_data.h"
#include "craft/world/actions/action.h"
#include "engine/resources/resources.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr char kEnding[] = ".json";

using Maker = std::unique_ptr<Definition> (*)(const Json&);

template <class T>
std::unique_ptr<Definition> Make(const Json& json) {
  return MakeDefinition<T>(json);
}

std::unique_ptr<Definition> MakeConstructionOrSpawn(const Json& json) {
  // Without the key the object is a construction; any value but SpawnData throws, and the object
  // is skipped.
  const Json* kind = json.Find("class");
  if (kind && kind->As<std::string>() != "SpawnData") kind->Refuse("must be SpawnData or absent");
  return kind ? Make<SpawnData>(json) : Make<ConstructionData>(json);
}

// A character's id wins over a construction's, and so on down.
constexpr std::pair<std::string_view, Maker> kFolders[] = {
    {"Characters", Make<CharacterData>},
    {"Constructions", MakeConstructionOrSpawn},
    {"Items", Make<ItemData>},
    {"Plants", Make<PlantData>},
    {"Groups", Make<GroupData>},
    {"Actions", Make<SAction>},
    {"Attributes", Make<AttributeData>},
    {"Bonuses", Make<BonusEffectData>},
    {"Loot", Make<LootData>},
    {"Weather", Make<WeatherData>},
    {"BiomeSpawns", Make<BiomeSpawnData>},
    {"Biomes", Make<BiomeData>},
};

struct Unread {
  Definition* definition;
  // A copy, since the parsed file is gone by the time of the second pass.
  Json json;
  std::string file;
};

// Adopted definitions are kept apart: they stay alive for the raw pointers to them, but no index
// lists them.
std::vector<std::unique_ptr<Definition>> definitions, adopted;

/// Makes a folder's definitions with their ids alone, since they may name each other in any order.
void Declare(std::string_view folder, Maker make, std::vector<Unread>& unread) {
  std::vector<std::string> names = Resources::List(folder, kEnding);
  // A file named after the folder, such as Biomes.json, is read too, after those inside it.
  if (Resources::Exists(folder, kEnding)) names.emplace_back(folder);
  std::set<std::string> ids;
  for (const std::string& name : names) {
    const std::string file = name + kEnding;
    const auto declare = [&](const Json& json, std::string id) {
      // Only repeats within one folder are refused, and the first one stays.
      if (!ids.insert(id).second) json.Refuse(fmt::format("repeats the id {}", id));
      definitions.push_back(make(json));
      definitions.back()->id = std::move(id);
      unread.push_back({definitions.back().get(), json, file});
    };
    ReportingFaults(file, [&] {
      const Json json = Json::Parse(Resources::Read(name, kEnding).value_or(""));
      // A lone object may leave out its id and take the file's name: "Trees/Oak" gives "Oak". With
      // no slash, npos + 1 wraps to 0 and the whole name is kept.
      if (!json.is_array()) return declare(json, json.Get("id", name.substr(name.rfind('/') + 1)));
      // Entries are guarded one by one, so a bad one does not cost the rest of the array.
      for (const Json& entry : json.items())
        ReportingFaults(file, [&] { declare(entry, entry["id"].As<std::string>()); });
    });
  }
}

}  // namespace

void Catalogue::Adopt(std::unique_ptr<Definition> definition) { adopted.push_back(std::move(definition)); }

const std::vector<std::unique_ptr<Definition>>& Catalogue::Definitions() {
  static bool loaded = false;
  // Set before loading starts, because reading fields comes back here for indices and must get the
  // declared definitions instead of loading again.
  if (std::exchange(loaded, true)) return definitions;
  std::vector<Unread> unread;
  for (const auto& [folder, make] : kFolders) Declare(folder, make, unread);
  for (const auto& [definition, json, file] : unread) Fields::Read(json, file, *definition);
  return definitions;
}

}  // namespace vornly::QuarrowEngine
