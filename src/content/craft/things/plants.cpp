/*
 * Turns a table of species into templates, one for each growth stage. A younger stage's template
 * has its stage number at the end of its name, while the grown plant's has the bare name. When a
 * template is built, the shared setup in Register comes first and gives the object its Plant and
 * its Selectable. After it, the species' own function finishes a grown plant and Young finishes
 * the others, so both may change what the shared setup has left.
 */
#include "content/craft/things/parts.h"
#include "craft/world/actions/action.h"
#include "craft/world/objects/plant.h"

namespace vornly::content::things {
namespace {

struct Species {
  std::string id;
  std::string name;  // of the grown plant's template; a younger one's ends with its stage
  int stages;
  float grow_time;  // game hours in each stage
  // Run for the last stage only. It is a plain function pointer, so the lambdas in the table
  // cannot capture anything.
  void (*finish)(Object&, Plant&);
};

void Timber(Object& tree, Plant& plant, const Ids& loot) {
  AddSolid(tree, 0.35f, 2.5f);
  AddTapArea(tree, 0.85f, 3.4f);
  AddBreakable(tree, Stuff::Tree, loot, "chopper").hit_range = 0.5f;
  plant.regrow_on_death = true;
}

// The model must be in place already, as the "Fruit" part is searched for among the object's
// descendants. The actions are replaced, not added to, so this has to come after AddThing.
void Bear(Object& object, Plant& plant, std::string_view fruit, float hours) {
  plant.fruit = Catalogue::Need<ItemData>(fruit);
  plant.fruit_grow_time = hours;
  plant.fruit_model = object.FindDescendant("Fruit");
  plant.gather_fx = Effect("Leaves");
  plant.gather_audio = Sound("Take");
  plant.starts_ripe = true;
  object.Get<Selectable>()->actions = Named<SAction>({"harvest", "water"});
}

/// Harvested once, when it leaves the seeds for the next.
void Crop(Object& object, Plant& plant, std::string_view fruit, const Ids& loot) {
  AddTapArea(object, 0.6f, 1);
  AddBreakable(object, Stuff::Leaves, loot);
  // No hours are needed for a second fruit: the first one starts ripe, and harvesting it ends the
  // plant.
  Bear(object, plant, fruit, 0);
  plant.death_on_harvest = true;
}

void AppleTree(Object& tree, Plant& plant) {
  AddSolid(tree, 0.3f, 2);
  AddTapArea(tree, 1, 3.1f);
  // No tool is named, unlike for the timber trees, as this one is kept for its apples.
  AddBreakable(tree, Stuff::Tree, {"wood", "apple_seed"});
  Bear(tree, plant, "apple", 5);
}

void BerryBush(Object& bush, Plant& plant) {
  AddSolid(bush, 0.5f, 0.9f);
  AddTapArea(bush, 0.85f, 1.15f);
  AddBreakable(bush, Stuff::Leaves, {"stick", "berry_seed"});
  Bear(bush, plant, "berries", 4);
}

void TallGrass(Object& grass, Plant&) {
  AddTapArea(grass, 0.6f, 1);
  AddBreakable(grass, Stuff::Leaves, {"fibre", "fibre", "maybe_wheat_seed"});
  grass.Get<Selectable>()->actions = Named<SAction>({"mow"});
}

void Young(Object& object, int stage) {
  // Taller with each stage: 0.6 for stage 0 and 1.0 for stage 1.
  AddTapArea(object, 0.5f, 0.6f + 0.4f * stage);
  AddBreakable(object, Stuff::Leaves, {});
  Selectable& select = *object.Get<Selectable>();
  select.actions = Named<SAction>({"water"});
  select.always_run_scripts = true;
}

void Register(const Species& species) {
  for (int stage = 0; stage < species.stages; ++stage) {
    // Stages count from 0. The oak has 3, so it becomes "Craft/Oak0", "Craft/Oak1" and
    // "Craft/Oak", while the models keep their numbers throughout, up to "Craft/Plants/oak2".
    const bool grown = stage + 1 == species.stages;
    const std::string number = std::to_string(stage);
    // Captured by copy, since `species` refers to an element of a local array in RegisterPlants,
    // which is gone once that returns.
    Template::Register("Craft/" + species.name + (grown ? "" : number), [=](Object& object) {
      AddThing(object, "Craft/Plants/" + species.id + number, 1.5f);
      AddBuildable(object, 0.35f).build_audio = Sound("Dig");
      auto& plant = object.Add<Plant>();
      plant.data = Catalogue::Need<PlantData>(species.id);
      plant.growth_stage = stage;
      plant.grow_time = species.grow_time;
      plant.water_grow_boost = 2;
      // Last, because these functions look up the Selectable and set further fields of the plant.
      grown ? species.finish(object, plant) : Young(object, stage);
    });
  }
}

}  // namespace

void RegisterPlants() {
  const Species all[] = {
      {"oak", "Oak", 3, 12,
       [](Object& o, Plant& p) {
         Timber(o, p, {"wood", "wood", "stick", "maybe_acorn", "maybe_feather"});
       }},
      {"pine", "Pine", 3, 12,
       [](Object& o, Plant& p) {
         Timber(o, p, {"wood", "wood", "stick", "maybe_pine_cone"});
       }},
      {"birch", "Birch", 3, 9,
       [](Object& o, Plant& p) {
         Timber(o, p, {"wood", "stick", "stick", "maybe_feather"});
       }},
      {"tall_grass", "TallGrass", 2, 8, TallGrass},
      {"apple_tree", "Plants/AppleTree", 3, 12, AppleTree},
      {"berry_bush", "Plants/BerryBush", 3, 8, BerryBush},
      {"wheat_plant", "Plants/Wheat", 3, 5,
       [](Object& o, Plant& p) {
         Crop(o, p, "wheat", {"wheat", "wheat_seed", "maybe_wheat_seed"});
       }},
      {"carrot_plant", "Plants/Carrot", 3, 4,
       [](Object& o, Plant& p) {
         Crop(o, p, "carrot", {"carrot", "carrot_seed", "maybe_carrot_seed"});
       }},
      {"pumpkin_plant", "Plants/Pumpkin", 3, 8,
       [](Object& o, Plant& p) {
         Crop(o, p, "pumpkin", {"pumpkin_seed", "maybe_pumpkin_seed"});
       }},
  };
  for (const Species& species : all) Register(species);
}

}  // namespace vornly::content::things
