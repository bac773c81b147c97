/*
 * Registers templates for what can be built, from campfire to fence. Register wraps a furnishing
 * function in a builder that first adds what they share: the selectable, the construction data and
 * the buildable. The furnishing function then adds colliders, devices and effects, and may
 * override those shared settings. Last, the builder adds a wooden breakable body if there is none
 * yet. Catalogue entries are looked up when a builder runs, not when it is registered.
 */
#include "content/craft/effects/effects.h"
#include "content/craft/things/parts.h"
#include "craft/core/the_audio.h"
#include "craft/world/devices/firepit.h"
#include "craft/world/devices/furnace.h"
#include "craft/world/devices/influences.h"
#include "craft/world/devices/item_provider.h"
#include "craft/world/devices/stations.h"
#include "craft/world/devices/trap.h"
#include "craft/world/effects/small_effects.h"
#include "craft/world/objects/construction.h"
#include "craft/world/objects/regrowth.h"
#include "craft/world/scenery/grass.h"
#include "engine/anim/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace vornly::content::things {
namespace {

void AddWarmth(Object& object, float heat, float weight, float range) {
  auto& source = object.Add<HeatSource>();
  source.heat = heat;
  source.heat_weight = weight;
  source.heat_range = range;
}

// Relies on Register having added the Buildable and on the model having "Fuel" and "Flame" parts,
// which are used without a null check. The range of 2.2 replaces the 0.7 + 1.3 = 2 that Register
// works out.
void Campfire(Object& object, Selectable& select) {
  AddSolid(object, 0.6f, 0.7f);
  AddTapArea(object, 0.95f, 1.2f);
  AddWarmth(object, 55, 3, 5);
  select.groups = {Group("fireplace")};
  select.use_range = 2.2f;
  auto& pit = object.Add<Firepit>();
  pit.fire_group = Group("fire");
  pit.start_fuel = 8;
  pit.wood_add_fuel = 3;
  pit.fuel_model = object.FindDescendant("Fuel");
  pit.fire_fx = AddFire(object, kUp * 0.35f, 1);
  // The model's flame and the smoke both go under the fire effect, so that switching that one
  // object shows or hides all three.
  object.FindDescendant("Flame")->SetParent(pit.fire_fx);
  AddSmoke(*pit.fire_fx, kUp * 1.1f, Color::Hex(0xD8D2CC));
  // Replaces the "Build" sound that AddBuildable has set just before.
  object.Get<Buildable>()->build_audio = Sound("Kindle");
  // Fed, it flares up.
  pit.onFed.Add(&pit, [&object, flare = Effect("Flare"), crackle = Sound("Kindle")] {
    // The effect and the sound were looked up once, when the fire was made. The position is read
    // at each feeding, so the flare appears where the fire stands by then.
    SpawnEffect(flare, object.position());
    TheAudio::SFX("fire", crackle);
  });
}

void TorchPost(Object& object, Selectable& select) {
  AddSolid(object, 0.22f, 1.6f);
  AddFire(object, kUp * 1.65f, 0.5f);
  AddWarmth(object, 30, 1, 3);
  select.type = SelectableType::CantSelect;
}

void Tent(Object& object, Selectable& select) {
  AddSolid(object, {2, 1.5f, 2});
  AddWarmth(object, 35, 2, 3.5f);
  select.type = SelectableType::InteractBound;
  // Much shorter than the 1.1 + 1.3 = 2.4 from Register; it goes with the InteractBound type set
  // above.
  select.use_range = 1;
}

void Workbench(Object& object, Selectable&) {
  AddSolid(object, {1.7f, 1, 0.9f});
  auto& station = object.Add<CraftStation>();
  station.craft_groups = Named<GroupData>({"tools", "camp", "farm", "gear", "metal"});
  station.range = 3.5f;
}

void Pot(Object& object, Selectable&) {
  AddSolid(object, 0.55f, 1);
  AddSmoke(object, kUp, kWhite, 0.2f);
  auto& pot = object.Add<MixingPot>();
  pot.recipes = Named<ItemData>({"stew", "pie", "jam", "tea"});
  pot.max_items = 4;
}

// A squash and stretch that loops every 0.8 seconds, starting and ending at normal size so that
// the loop shows no jump. "Cold" has no clip. The "Active" condition alone moves the graph between
// the two states, in both directions.
Asset<AnimatorGraph> Puffing() {
  AnimationClip puff;
  puff.loops = true;
  puff.Scale("Model",
             {{0, kOne}, {0.45f, {1.04f, 0.96f, 1.04f}}, {0.6f, {0.98f, 1.04f, 0.98f}}, {0.8f, kOne}});
  AnimatorGraph graph{{{"Cold"}, {"Hot", puff.Share()}}};
  graph.Connect("Cold", "Hot", {Condition::True("Active")});
  graph.Connect("Hot", "Cold", {Condition::False("Active")});
  return graph.Share();
}

void Smelter(Object& object, Selectable& select) {
  AddSolid(object, 0.85f, 1.7f);
  object.Add<Animator>().graph = Puffing();
  select.groups = {Group("furnace")};
  auto& furnace = object.Add<Furnace>();
  furnace.quantity_max = 5;
  // Finished goods appear 1.5 in front of the centre, which is clear of the solid body's radius of
  // 0.85.
  furnace.spawn_point = object.AddChild("Mouth", kForward * 1.5f);
  furnace.put_audio = Sound("Kindle");
  furnace.finish_audio = Sound("Ready");
  furnace.progress_prefab = Template::Find("Craft/ActionProgress");
  furnace.active_fx = AddFire(object, kUp * 1.8f, 0.5f);
  AddSmoke(*furnace.active_fx, kUp * 0.4f, Color::Hex(0x8A8690));
  // The glow joins the fire and smoke under active_fx, so it must be moved before that object is
  // switched off below. The furnace then starts out dark.
  object.FindDescendant("Glow")->SetParent(furnace.active_fx);
  furnace.active_fx->SetActive(false);
}

// The body comes in as an argument, so the caller's AddBreakable has already run. Register
// therefore finds a Destructible and adds no wooden one. The attack group set here replaces
// whatever AddBreakable chose.
void Barrier(Object& object, Vec3 size, Destructible& body) {
  AddSolid(object, size);
  body.attack_group = AttackGroup::Ally;
  body.team_group = Group("friends");
  object.Get<Buildable>()->type = BuildableType::Grid;
}

void Soil(Object& object, Selectable& select) {
  select.type = SelectableType::CantSelect;  // taps belong to what grows in it
  // Drawn on a child of its own, a 2 by 2 sheet raised 0.04 above the base. Soil gets no solid
  // collider, so it can be walked on.
  Object& earth = object.AddChild("Furrows", kUp * 0.04f);
  auto& renderer = earth.Add<MeshRenderer>();
  renderer.material = Material::Create({.texture = Texture::Load("Craft/Pictures/Furrows")});
  renderer.casts_shadows = false;
  auto& sheet = earth.Add<GrassMesh>();
  sheet.width = sheet.height = 2;
  // The bed plants itself: one of these three crops at intervals of 16, placed within 0.6 of the
  // middle. The limit of 2 is counted within 1.2.
  auto& seeds = object.Add<Spawner>();
  seeds.spawn_data = Named<CraftData>({"carrot_plant", "wheat_plant", "pumpkin_plant"});
  seeds.spawn_interval = 16;
  seeds.spawn_radius = 0.6f;
  seeds.spawn_max_radius = 1.2f;
  seeds.spawn_max = 2;
  object.Get<Buildable>()->type = BuildableType::Grid;
}

void Well(Object& object, Selectable& select) {
  AddSolid(object, 0.75f, 1.9f);
  select.groups = {Group("well")};
  // The item list is empty, so the stock is only a count: at most 3, with one more each hour. The
  // "sip" action is named in RegisterConstructions.
  ItemProvider& water = AddStock(object, {}, 3, 1);
  water.auto_take = false;
  water.take_sound = Sound("Splash");
}

void Snare(Object& object, Selectable&) {
  AddTapArea(object, 0.65f, 0.7f);
  auto& trap = object.Add<Trap>();
  trap.target_group = Group("wild");
  trap.active_model = object.FindDescendant("Set");
  trap.triggered_model = object.FindDescendant("Sprung");
  // Exactly one of the two models shows at first: the set one. Both must exist in the model, as
  // this line uses the pointer unchecked.
  trap.triggered_model->SetActive(false);
  trap.onTrigger.Add(&trap, [snap = Sound("Snap")] { TheAudio::SFX("trap", snap); });
}

void Basket(Object& object, Selectable&) {
  AddTapArea(object, 0.5f, 0.7f);
  object.Add<Lure>().range = 16;
}

void Scarecrow(Object& object, Selectable&) {
  AddSolid(object, 0.3f, 1.9f);
  auto& aura = object.Add<BonusAura>();
  aura.effect = Catalogue::Need<BonusEffectData>("cheer");
  aura.range = 8;
}

// The id does three jobs: it names the template, the model under "Craft/Built" and the
// ConstructionData, so all three must agree. The radius gives the reach and the building distance:
// 0.7 for the campfire makes 2 and 2.2.
void Register(const std::string& id, float radius, const Ids& actions,
              void (*furnish)(Object&, Selectable&)) {
  // Captured by value, because the id is a temporary string at the call and is gone by the time
  // the builder runs.
  Template::Register("Craft/Built/" + id, [=](Object& object) {
    Selectable& select = AddThing(object, "Craft/Built/" + id, radius + 1.3f, actions);
    select.always_run_scripts = true;
    object.Add<Construction>().data = Catalogue::Need<ConstructionData>(id);
    AddBuildable(object, radius).build_fx = Effect("Poof");
    furnish(object, select);
    // Must follow furnish, or the wall and the fence would end up with two bodies.
    if (!object.Get<Destructible>()) AddBreakable(object, Stuff::Wood, {});
  });
}

}  // namespace

void RegisterConstructions() {
  Register("campfire", 0.7f, {}, Campfire);
  Register("torch_post", 0.3f, {}, TorchPost);
  Register("tent", 1.1f, {"sleep", "pack"}, Tent);
  Register("chest", 0.6f, {"open"}, [](Object& chest, Selectable&) { AddChest(chest, {}); });
  Register("workbench", 0.8f, {}, Workbench);
  Register("pot", 0.6f, {}, Pot);
  Register("furnace", 0.9f, {}, Smelter);
  Register("soil", 0.9f, {}, Soil);
  Register("well", 0.8f, {"sip"}, Well);
  Register("trap", 0.5f, {"set_trap", "pack"}, Snare);
  Register("lure", 0.4f, {}, Basket);
  Register("scarecrow", 0.4f, {}, Scarecrow);
  // AddBreakable runs while the arguments are worked out, before Barrier's own first line. The
  // wall takes a "breaker" and has 300 hit points; the fence keeps the default number and takes a
  // "chopper".
  Register("wall", 0.3f, {}, [](Object& wall, Selectable&) {
    Barrier(wall, {1.9f, 1.25f, 0.55f}, AddBreakable(wall, Stuff::Stone, {"stone", "stone"}, "breaker", 300));
  });
  Register("fence", 0.3f, {}, [](Object& fence, Selectable&) {
    Barrier(fence, {1.9f, 1, 0.25f}, AddBreakable(fence, Stuff::Wood, {"stick"}, "chopper"));
  });
}

}  // namespace vornly::content::things
