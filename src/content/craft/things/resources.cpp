/*
 * Registers the wild things that are used up and grow back: trees, rocks, and what is gathered or
 * dug up by hand. The shared Register gives each its model, card, spawn data and regrowth, and
 * calls a builder for the parts that differ. Rock, Tree and ByHand do not build at once but return
 * such a builder with their loot kept inside. Crystals and Buried are builders themselves: they
 * make one of those, run it on the spot and then add their extras.
 */
#include "content/craft/effects/effects.h"
#include "content/craft/things/parts.h"
#include "craft/world/effects/small_effects.h"
#include "craft/world/objects/spawnable.h"
#include "engine/render/sprite_renderer.h"

namespace vornly::content::things {
namespace {

/// What its card says.
struct Words {
  std::string title, text;
};

/// Something that is used up, and comes back nearby after `hours`.
void Register(const std::string& name, std::string_view id, const Words& words, float hours,
              const Ids& actions, Template::Builder furnish) {
  // Copies are captured because the builder outlives this call. `id` and the entries of `actions`
  // are views, though, and copying them does not copy their text, so callers must pass text that
  // lasts, such as string literals.
  Template::Register("Craft/" + name, [=](Object& object) {
    // The name serves twice: "Boulder" gives the template "Craft/Boulder" and the model
    // "Craft/Wild/Boulder".
    AddThing(object, "Craft/Wild/" + name, 1.6f, actions);
    Describe(object, words.title, words.text);
    object.Add<Spawnable>().data = Catalogue::Need<SpawnData>(id);
    furnish(object);
    AddRegrowth(object, hours, 1.5f);
  });
}

// The loot is copied into the builder, since the list passed in is a temporary. `tool` stays a
// view and needs text that lasts.
Template::Builder Rock(const Ids& loot, int hp, std::string_view tool = "breaker") {
  return [=](Object& rock) {
    AddSolid(rock, 0.7f, 1.2f);
    AddTapArea(rock, 0.95f, 1.4f);
    AddBreakable(rock, Stuff::Stone, loot, tool, hp).hit_range = 0.7f;
  };
}

// `height` sets only the tap area. The solid stays 2 high, for the palm with its 3.3 as for the
// cactus with its 2.
Template::Builder Tree(const Ids& loot, float height) {
  return [=](Object& tree) {
    AddSolid(tree, 0.35f, 2);
    AddTapArea(tree, 0.8f, height);
    AddBreakable(tree, Stuff::Tree, loot, "chopper").hit_range = 0.5f;
  };
}

// Adds no solid and names no tool, so the thing has to be given an action, such as "gather", to be
// of use to the player.
Template::Builder ByHand(Stuff stuff, const Ids& loot, float radius) {
  return [=](Object& object) {
    AddTapArea(object, radius, 1);
    AddBreakable(object, stuff, loot);
  };
}

void Crystals(Object& rock) {
  constexpr Color kGlow = Color::Hex(0xA8B4FF);
  // As tough as the gold rock, with 120 hp, but it takes a tool group of its own instead of the
  // default.
  Rock({"crystal", "crystal", "stone"}, 120, "crystal_breaker")(rock);
  AddLamp(rock, kUp * 1.6f, kGlow, 6);
  AddTwinkle(rock, kUp * 0.8f, kWhite, 0.6f);
}

void Buried(Object& spot) {
  ByHand(Stuff::Earth,
         {"clay", "maybe_clay", "maybe_bone", "maybe_shell", "maybe_gold_ore", "maybe_gift", "maybe_map"},
         0.75f)(spot);
  spot.Add<DigSpot>();
  // Turned by 90 degrees to lie flat, and raised a little so that the ground does not cover it.
  Object& mark = spot.AddChild("Cross", kUp * 0.2f).SetLocalRotation(Euler(90, 0, 0));
  auto& cross = mark.Add<SpriteRenderer>();
  cross.sprite = Sprite::Load("Craft/Pictures/Cross");
  cross.size = Vec2{0.6f};
  cross.tint = Color::Hex(0xF5DFB0);
  mark.Add<SpriteShadow>();
}

}  // namespace

// What is broken with a tool gets an empty list of actions, and what is taken by hand names the
// one that empties it.
void RegisterResources() {
  Register("Palm", "palm", {"Palm", "Chop it with an axe for wood and coconuts."}, 36, {},
           Tree({"wood", "coconut", "coconut", "fibre"}, 3.3f));
  Register("Cactus", "cactus", {"Cactus", "Chop it with an axe for fibre."}, 36, {},
           Tree({"fibre", "fibre", "flower"}, 2));
  Register("Boulder", "boulder", {"Boulder", "Break it with a pickaxe for stone and flint."}, 30, {},
           Rock({"stone", "stone", "stone", "flint", "maybe_flint", "maybe_coal"}, 60));
  Register("OreRock", "ore_rock", {"Iron Rock", "Break it with a pickaxe for iron ore."}, 30, {},
           Rock({"iron_ore", "iron_ore", "stone", "maybe_coal"}, 80));
  Register("GoldRock", "gold_rock", {"Gold Rock", "Break it with a pickaxe for gold ore."}, 48, {},
           Rock({"gold_ore", "maybe_gold_ore", "stone"}, 120));
  Register("CrystalRock", "crystal_rock", {"Crystal Rock", "Only an iron pickaxe can break it."}, 48, {},
           Crystals);
  Register("DigSpot", "dig_spot", {"Dig Spot", "Something is buried here! Dig it up with a shovel."}, 24,
           {"dig_up"}, Buried);
  Register("Reeds", "reeds", {"Reeds", "Tap them for fibre and clay."}, 16, {"gather"},
           ByHand(Stuff::Leaves, {"fibre", "clay", "maybe_shell"}, 0.6f));
  Register("FlowerPatch", "flower_patch", {"Flowers", "Tap them for flowers, and sometimes seeds."}, 16,
           {"gather"}, ByHand(Stuff::Leaves, {"flower", "maybe_berry_seed", "maybe_carrot_seed"}, 0.6f));
  Register("FallenLog", "fallen_log", {"Fallen Log", "Tap it for sticks."}, 16, {"gather"},
           ByHand(Stuff::Wood, {"stick", "stick", "stick", "maybe_mushroom"}, 0.95f));
}

}  // namespace vornly::content::things
