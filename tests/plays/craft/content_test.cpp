/*
 * Checks that the crafting game's definitions and scenes fit together: things have their models
 * and words, things in the scenes carry cards, and a new game can reach every recipe and item. For
 * the last, a survey of an object tree or a template yields an Offer, and the offers of the three
 * scenes are merged into one starting point. Products written inside item files are read
 * separately from their JSON. The search then keeps adding what the things reached so far lead to,
 * until a pass brings nothing new.
 */
#include <cxxabi.h>

#include <set>

#include "craft/world/actions/action.h"
#include "craft/world/devices/firepit.h"
#include "craft/world/devices/item_provider.h"
#include "craft/world/devices/stations.h"
#include "craft/world/objects/destructible.h"
#include "craft/world/objects/plant.h"
#include "craft/world/objects/regrowth.h"
#include "craft/world/objects/spawnable.h"
#include "craft/world/tooltip_target.h"
#include "engine/resources/resources.h"
#include "engine/scene/find.h"
#include "plays/craft/craft_play_test.h"

namespace vornly::testing {
namespace {

// The bare class name of an action's dynamic type, without its namespaces, to match the names used
// in the item files.
std::string ClassOf(const SAction& action) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(action).name(), nullptr, nullptr, &status);
  std::string full = name ? name : "";
  // The demangler allocates the name with malloc, so it is freed here; freeing null does nothing.
  std::free(name);
  // For "ns::ActionLearn" the last colon is at 3, so the name starts at 4. Without a colon, npos +
  // 1 wraps to 0 and the whole string is kept, an empty one included.
  return full.substr(full.rfind(':') + 1);
}

/// What a player meets somewhere, and what it can give them.
struct Offer {
  std::set<const CraftData*> gives;
  std::set<std::string> classes;      // of the actions it offers
  std::set<const GroupData*> groups;  // of what stands there: merge targets, stations
  std::set<const ItemData*> mixes;    // a pot's recipes

  void Add(const Offer& other) {
    gives.insert(other.gives.begin(), other.gives.end());
    classes.insert(other.classes.begin(), other.classes.end());
    groups.insert(other.groups.begin(), other.groups.end());
    mixes.insert(other.mixes.begin(), other.mixes.end());
  }
  // Loot is unwrapped to the item it drops. Null and data that is not CraftData fail the cast and
  // add nothing, so callers pass optional fields without checking them.
  void Give(const SData* data) {
    if (const auto* loot = dynamic_cast<const LootData*>(data)) data = loot->item;
    if (const auto* craft = dynamic_cast<const CraftData*>(data)) gives.insert(craft);
  }
  void Actions(const std::vector<const SAction*>& actions) {
    for (const SAction* action : actions) classes.insert(ClassOf(*action));
  }
};

// Searches the whole tree under the root once for each kind of component and merges what they
// offer. An object with several such components adds to the offer through each of them.
Offer Survey(const Object& root) {
  Offer offer;
  for (const Selectable* select : root.GetAllInChildren<Selectable>(Search::All)) {
    offer.Actions(select->actions);
    offer.groups.insert(select->groups.begin(), select->groups.end());
  }
  for (const SObject* thing : root.GetAllInChildren<SObject>(Search::All)) {
    const auto* data = dynamic_cast<const CraftData*>(thing->GetData());
    if (!data) continue;
    // Only an item lying there can be had as it is; a building, plant or creature adds its groups
    // here, and what it yields comes from the searches below.
    if (dynamic_cast<const Item*>(thing)) offer.gives.insert(data);
    offer.groups.insert(data->groups.begin(), data->groups.end());
  }
  for (const Destructible* it : root.GetAllInChildren<Destructible>(Search::All))
    for (const SData* loot : it->loots) offer.Give(loot);
  for (const Plant* it : root.GetAllInChildren<Plant>(Search::All)) offer.Give(it->fruit);
  for (const Firepit* it : root.GetAllInChildren<Firepit>(Search::All)) offer.groups.insert(it->fire_group);
  for (const ItemProvider* it : root.GetAllInChildren<ItemProvider>(Search::All))
    for (const ItemData* item : it->items) offer.Give(item);
  for (const Storage* it : root.GetAllInChildren<Storage>(Search::All))
    for (const SData* item : it->starting_items) offer.Give(item);
  for (const Spawner* it : root.GetAllInChildren<Spawner>(Search::All))
    for (const CraftData* made : it->spawn_data) offer.Give(made);
  for (const MixingPot* it : root.GetAllInChildren<MixingPot>(Search::All))
    offer.mixes.insert(it->recipes.begin(), it->recipes.end());
  return offer;
}

// Components can only be surveyed on a made object, so the template is instantiated far below the
// ground and removed again. An empty template offers nothing.
Offer SurveyTemplate(const Template& prefab) {
  if (!prefab) return {};
  Object& made = prefab.Instantiate(Vec3{0, -500, 0});
  Offer offer = Survey(made);
  // The offer holds names and pointers to definitions, not to the made object, so it stays valid
  // after this.
  made.DestroyNow();
  return offer;
}

/// What an action defined inside an item gives: {action class, merge target group, products}.
struct Product {
  std::string action, target;
  std::vector<std::string> ids;
};

// Maps an item's id to the products of the actions written out in its file. Actions that are not
// JSON objects are skipped, and an item without actions gets no entry.
std::map<std::string, std::vector<Product>> ProductsOfItems() {
  std::map<std::string, std::vector<Product>> products;
  for (const std::string& name : Resources::List("Items", ".json")) {
    const Json item = Json::Parse(Resources::Read(name, ".json").value());
    // Without an id of its own, an item goes by its file name: "Items/food/stew" gives "stew".
    const std::string id = item.Get("id", name.substr(name.rfind('/') + 1));
    const Json* actions = item.Find("actions");
    for (const Json& action : actions ? actions->items() : Json::Array{}) {
      if (!action.is_object()) continue;
      // Added before its fields are known, so an action that makes nothing leaves a product with
      // no ids, which the search passes over.
      Product& product = products[id].emplace_back();
      product.action = action["class"].As<std::string>();
      product.target = action.Get("merge_target", std::string());
      // These fields name a single product, those in the next loop a list of them.
      for (const char* field : {"cooked_item", "cut_item", "filled_item", "melt_item"})
        if (const Json* one = action.Find(field)) product.ids.push_back(one->As<std::string>());
      for (const char* field : {"items", "learn_list"})
        if (const Json* many = action.Find(field))
          for (const Json& each : many->items()) product.ids.push_back(each.As<std::string>());
    }
  }
  return products;
}

class Content : public CraftPlayTest {
 protected:
  Content() { Launch("Meadow"); }

  /// Everything that the three scenes hold, and what a new game starts with.
  static Offer World(drive::Driver& driver) {
    Offer world;
    for (const char* scene : {"Meadow", "Wilds", "Cave"}) {
      Scenes::Load(scene);
      driver.Wait(1);
      for (Object* root : RootObjects()) world.Add(Survey(*root));
    }
    for (const auto& [slot, stack] : Bar().items) world.gives.insert(stack.GetItem());
    return world;
  }
};

TEST_F(Content, EachThingHasAModelAnIconAndWords) {
  // The loops below would pass on an empty catalogue, so these floors make sure that there is
  // something to check.
  EXPECT_GE(ItemData::GetAll().size(), 45);
  EXPECT_GE(ConstructionData::GetAll().size(), 12);
  EXPECT_GE(PlantData::GetAll().size(), 6);
  for (const ItemData* item : ItemData::GetAll())
    EXPECT_TRUE(item->item_prefab && item->icon && !item->title.empty() && !item->desc.empty()) << item->id;
  for (const ConstructionData* built : ConstructionData::GetAll())
    EXPECT_TRUE(built->construction_prefab && built->icon && !built->title.empty() && !built->desc.empty())
        << built->id;
  for (const PlantData* plant : PlantData::GetAll())
    EXPECT_TRUE(plant->plant_prefab && !plant->title.empty() && !plant->desc.empty()) << plant->id;
}

// A tap on a plant, a rock, a dig spot, a hive or a nest shows a card, as one on an item, a building or a
// creature does: everything in the scenes that has words to say carries a card that says them.
TEST_F(Content, EveryThingWithWordsHasACard) {
  int things = 0;
  for (const char* scene : {"Meadow", "Wilds", "Cave"}) {
    Scenes::Load(scene);
    Wait(1);
    for (Object* root : RootObjects()) {
      for (const Selectable* select : root->GetAllInChildren<Selectable>(Search::All)) {
        const Object& thing = select->object();
        const auto* kind = thing.Get<Craftable>();
        const bool described = kind && kind->GetData() && !kind->GetData()->desc.empty();
        const bool surface = select->type == SelectableType::InteractSurface;  // water, tapped to drink
        // Covers things that may have no description in their data. A water surface can be an item
        // provider too, but is left out.
        const bool wild = thing.Get<Spawnable>() || (thing.Get<ItemProvider>() && !surface);
        if (!described && !wild) continue;
        ++things;
        const TooltipTarget* card = thing.Get<TooltipTarget>();
        ASSERT_TRUE(card) << scene << ": " << thing.name;
        // A described thing may leave its card's own fields blank, as its data has the words; any
        // other must have both title and text on the card.
        EXPECT_TRUE(described || (!card->title.empty() && !card->text.empty()))
            << scene << ": " << thing.name;
      }
    }
  }
  // Guards against passing because the scenes held nothing to check.
  EXPECT_GT(things, 100);
}

// Starting from what a new game holds and what the scenes offer, and growing by what every reached thing
// gives and every affordable recipe makes, a player reaches every recipe and every one of the 33 kinds of
// action.
TEST_F(Content, ANewGameReachesEveryRecipeAndEveryAction) {
  // What having each thing leads to in turn, worked out once here so that the search need not
  // build templates again on every pass.
  std::map<const CraftData*, Offer> offers;
  for (const ItemData* item : ItemData::GetAll()) {
    Offer& offer = offers[item];
    offer.Actions(item->actions);
    offer.groups.insert(item->groups.begin(), item->groups.end());
    // The four fields have different types, so each is cast to the base they share. Those left
    // null are ignored by Give.
    for (const CraftData* next : {static_cast<const CraftData*>(item->container_data),
                                  static_cast<const CraftData*>(item->plant_data),
                                  static_cast<const CraftData*>(item->construction_data),
                                  static_cast<const CraftData*>(item->character_data)})
      offer.Give(next);
  }
  for (const ConstructionData* built : ConstructionData::GetAll()) {
    offers[built] = SurveyTemplate(built->construction_prefab);
    // Must follow the survey, since the assignment above replaces the whole offer.
    offers[built].Give(built->take_item_data);
  }
  for (const PlantData* plant : PlantData::GetAll()) {
    offers[plant] = SurveyTemplate(plant->plant_prefab);
    // Every growth stage counts, so what a plant offers at only one of them is still found.
    for (const Template& stage : plant->growth_stage_prefabs) offers[plant].Add(SurveyTemplate(stage));
  }
  for (const CharacterData* creature : CharacterData::GetAll()) {
    offers[creature] = SurveyTemplate(creature->character_prefab);
    offers[creature].Give(creature->take_item_data);
  }
  const auto products = ProductsOfItems();

  Offer reached = World(*driver);
  std::set<std::string> learned;
  // Amounts play no part: a thing once reached counts as available in any number. A filler is met
  // by any reached thing of its group, and a recipe with no craft_near can be made anywhere.
  const auto affordable = [&](const CraftData& recipe) {
    const auto has = [&](const CraftData* part) { return reached.gives.contains(part); };
    const auto filled = [&](const GroupData* group) {
      return std::ranges::any_of(reached.gives, [&](const CraftData* got) { return got->HasGroup(group); });
    };
    return std::ranges::all_of(recipe.craft_items, has) &&
           std::ranges::all_of(recipe.craft_fillers, filled) &&
           std::ranges::all_of(recipe.craft_requirements, has) &&
           (!recipe.craft_near || reached.groups.contains(recipe.craft_near));
  };
  // Repeats until a pass adds neither a thing nor a learned recipe. With 30 things and 2 learned,
  // before is 32, and a pass that still ends at 32 is the last. Both sets only grow, from a finite
  // stock of definitions, so this comes to an end.
  for (size_t before = 0; before != reached.gives.size() + learned.size();) {
    before = reached.gives.size() + learned.size();
    // Goes over a copy because the body adds to the set; what is gained during this pass has its
    // own turn in the next.
    for (const CraftData* got : std::vector(reached.gives.begin(), reached.gives.end())) {
      reached.Add(offers[got]);
      const auto made = products.find(got->id);
      for (const Product& product : made == products.end() ? std::vector<Product>{} : made->second) {
        // An action with a merge target waits until that group is reached; one without a target
        // passes as soon as there is any group at all.
        const bool aimed = std::ranges::any_of(reached.groups, [&](const GroupData* group) {
          return product.target.empty() || group->id == product.target;
        });
        if (!aimed) continue;
        for (const std::string& id : product.ids) {
          // Learning hands over no item: it only opens recipes, which must still be affordable
          // below.
          if (product.action == "ActionLearn") {
            learned.insert(id);
          } else {
            reached.Give(Catalogue::Find<CraftData>(id));
          }
        }
      }
    }
    for (const CraftData* recipe : CraftData::GetAll()) {
      if (recipe->craft_quantity > 0 && (recipe->craftable || learned.contains(recipe->id)) &&
          affordable(*recipe))
        reached.gives.insert(recipe);
    }
    // A pot's recipes need neither to be learned nor to be marked craftable, only to have their
    // parts within reach.
    for (const ItemData* mix : reached.mixes)
      if (affordable(*mix)) reached.gives.insert(mix);
  }

  for (const CraftData* recipe : CraftData::GetAll()) {
    // The same condition as in the search, so a recipe that stays closed is not reported here; if
    // it makes an item, the next loop still demands that item.
    if (recipe->craft_quantity > 0 && (recipe->craftable || learned.contains(recipe->id))) {
      EXPECT_TRUE(reached.gives.contains(recipe)) << "the recipe of " << recipe->id;
    }
  }
  for (const ItemData* item : ItemData::GetAll()) {
    EXPECT_TRUE(reached.gives.contains(item)) << item->id;
  }
  // A failure prints the classes that were reached, which shows the one that is absent or new.
  EXPECT_EQ(reached.classes.size(), 33) << fmt::format("{}", fmt::join(reached.classes, " "));
}

}  // namespace
}  // namespace vornly::testing
