/*
 * Registers the things found in the landscape: ponds, hives, nests, crates, signs, springs, stars,
 * ladders and animal homes. Most builders are put together from the helpers in parts, then add a
 * device or a listener of their own. AddWaterActions stands outside the inner namespaces because
 * the generated lakes of the wilds use it as well as Pond. Where a builder calls Describe or
 * AddChest, AddThing has to come first, since it makes the tooltip and the "Model" child they use.
 */
#include "content/craft/effects/effects.h"
#include "content/craft/things/parts.h"
#include "content/craft/things/things.h"
#include "craft/core/the_audio.h"
#include "craft/player/ladder.h"
#include "craft/ui/menus/read_panel.h"
#include "craft/world/actions/action.h"
#include "craft/world/devices/influences.h"
#include "craft/world/devices/item_provider.h"
#include "craft/world/objects/item.h"
#include "craft/world/objects/regrowth.h"
#include "craft/world/scenery/grass.h"
#include "craft/world/scenery/zones.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"

namespace vornly::content {

// Makes a surface something to drink from and fish in. GetOrAdd keeps an id or a selectable that
// is already there, so a lake keeps the id named after its seed, while a pond gets a new one. The
// stock is added outright, so call this once for each water.
void AddWaterActions(Object& water) {
  using namespace things;
  water.GetOrAdd<UniqueID>();
  auto& select = water.GetOrAdd<Selectable>();
  select.type = SelectableType::InteractSurface;
  select.use_range = 3;
  select.dont_optimize = true;  // its middle may be far from the shore
  select.actions = Named<SAction>({"sip", "fish"});
  select.groups = {Group("water")};
  ItemProvider& shoal = AddStock(water, {"fish", "fish", "fish", "shell"}, 4, 1.5f);
  shoal.auto_take = false;
  shoal.take_sound = Sound("Splash");
}

namespace things {
namespace {

constexpr Color kGolden = Color::Hex(0xFFE680);

void Pond(Object& pond) {
  // A trigger, so the water can be tapped but does not block the way.
  pond.Add<BoxCollider>().SetSize({1, 0.1f, 1}).SetTrigger(true);
  AddWaterActions(pond);
}

void Beehive(Object& hive) {
  AddThing(hive, "Craft/Wild/Beehive", 1.5f);
  AddSolid(hive, 0.5f, 1.4f);
  // Holds at most 2 honey and gains one every 10 hours.
  AddStock(hive, {"honey"}, 2, 10);
  AddBees(hive, kUp * 1.1f);
  Describe(hive, "Beehive", "Tap it for honey. The bees make more.");
}

void Nest(Object& nest) {
  AddThing(nest, "Craft/Wild/Nest", 1.3f);
  AddTapArea(nest, 0.65f, 0.7f);
  AddStock(nest, {"egg", "egg", "feather"}, 3, 5);
  Describe(nest, "Nest", "Tap it for eggs and feathers. Birds lay more.");
}

void TreasureCrate(Object& crate) {
  AddThing(crate, "Craft/Built/treasure", 1.8f, {"open"});
  // Names that begin with "maybe_" are looked up as LootData by Loot; the rest are plain items.
  AddChest(crate, {"recipe_book", "iron_bar", "bread", "gift", "maybe_gold_ore", "maybe_pumpkin_seed"});
  AddTwinkle(crate, kUp * 0.7f, kGolden, 0.5f);
}

/// A scene writes on it through its `TooltipTarget`.
void Signpost(Object& post) {
  Selectable& select = AddThing(post, "Craft/Wild/Signpost", 2);
  AddSolid(post, 0.15f, 1.4f);
  AddTapArea(post, 0.7f, 1.6f);
  auto& words = Describe(post, "Explorer's Tip",
                         "Drag things from your bar onto the world: wood or food onto a fire, ore onto a "
                         "furnace, a jug onto water.");
  words.type = TooltipTargetType::Custom;
  // The words are captured by reference and read at each tap, so a scene may write on the sign
  // after it is made. Without a panel the tap does nothing.
  select.onUse.Add(&words, [&words](PlayerCharacter*) {
    if (ReadPanel* panel = ReadPanel::Get(0)) panel->ShowPanel(words.title, words.text);
  });
}

void Spring(Object& spring) {
  // The model sits on the spring itself, with no "Model" child and no Selectable. Helpers that
  // need either, such as AddChest or React, cannot be used here.
  AddModel(spring, "Craft/Wild/Spring").Add<UniqueID>();
  Object& water = spring.AddChild("Water", kUp * 0.16f);
  auto& renderer = water.Add<MeshRenderer>();
  renderer.material = Material::Create({.color = Color::Hex(0x6FD8DC), .gloss = 0.5f});
  renderer.casts_shadows = false;
  water.Add<GrassCircle>().radius = 1.4f;
  AddSmoke(spring, kUp * 0.2f, kWhite, 1);
  AudioSource& bubbling = AddLoop(spring, "Sounds/CraftBubbles", true);
  bubbling.near_distance = 3;
  bubbling.far_distance = 12;

  // The heat itself is left at its default. Warmth reaches 4 from the middle, but the "soak" bonus
  // only 1.5, so one must stand at the water to get it.
  auto& warmth = spring.Add<HeatSource>();
  warmth.heat_weight = 3;
  warmth.heat_range = 4;
  auto& soak = spring.Add<BonusAura>();
  soak.effect = Catalogue::Need<BonusEffectData>("soak");
  soak.range = 1.5f;

  // With no Selectable there is nothing to tap; this trigger is the area that the Zone below
  // watches.
  AddTapArea(spring, 1, 1);
  auto& pool = spring.Add<Zone>();
  pool.onEnter.Add(&pool, [&water](PlayerCharacter* bather) {
    // Entering may be reported without a player, and then there is no splash.
    if (!bather) return;
    SpawnEffect(Effect("Splash"), water.position());
    TheAudio::SFX("item", Sound("Splash"));
  });
}

/// Found once in a game, when it turns into a present.
void LuckyStar(Object& star) {
  // One round takes 2 seconds. First and last keys are equal in both tracks, so the loop does not
  // jump, and the child starts at 0.8, the height of the first key.
  AnimationClip hover;
  hover.loops = true;
  hover.Move("Model", {{0, kUp * 0.8f}, {1, kUp * 1.1f}, {2, kUp * 0.8f}})
      .Turn("Model", {{0, {0, -40, 0}}, {1, {0, 40, 0}}, {2, {0, -40, 0}}});
  AddModel(star.AddChild("Model", kUp * 0.8f), "Props/Star");
  star.Add<Animator>().graph = AnimatorGraph{{{"Hover", hover.Share()}}}.Share();
  star.Add<UniqueID>();
  AddTwinkle(star, kUp * 0.8f, kGolden, 0.5f);
  AddTapArea(star, 0.7f, 1.5f);
  auto& shown = star.Add<HideShowObject>();
  star.Add<Zone>().onEnter.Add(&shown, [&shown](PlayerCharacter* finder) {
    if (!finder) return;
    // Copied before anything changes, so that the gift and the puff both appear where the star
    // was. Hiding comes last. The star is hidden rather than destroyed, and its UniqueID gives the
    // saved game a name for it.
    const Vec3 place = shown.object().position();
    Item::Create(Catalogue::Need<ItemData>("gift"), place);
    SpawnEffect(Effect("Poof"), place);
    TheAudio::SFX("learn", Sound("Learn"));
    shown.Hide();
  });
}

void Rungs(Object& ladder) {
  AddThing(ladder, "Craft/Wild/Ladder", 1.1f).type = SelectableType::InteractBound;
  // Half of 3.2 is 1.6, so the box starts at the ground. It is a trigger: the player can move into
  // it to climb.
  ladder.Add<BoxCollider>().SetSize({1.1f, 3.2f, 0.4f}).SetCenter(kUp * 1.6f).SetTrigger(true);
  // At the top the player is put 0.2 up and 1.3 forward, well past the box, which reaches only 0.2
  // from its middle.
  ladder.Add<Ladder>().top_jump_offset = {0, 0.2f, 1.3f};
}

// Returns a builder rather than making anything; the character is looked up when the home is made.
// The model name is copied, but `dweller` is kept as a view, so the text behind it must outlive
// the template, as a literal does.
Template::Builder Home(const std::string& model, float radius, std::string_view dweller, float hours) {
  return [=](Object& home) {
    AddModel(home, model).Add<UniqueID>();
    AddSolid(home, radius, radius * 1.4f);
    auto& spawner = home.Add<Spawner>();
    spawner.spawn_data = {Catalogue::Need<CharacterData>(dweller)};
    spawner.spawn_interval = hours;
    spawner.spawn_radius = 5;
    // At most 2 dwellers, counted within 30, though they appear within 5. One that has strayed 10
    // away still counts, so no third comes.
    spawner.spawn_max = 2;
    spawner.spawn_max_radius = 30;
  };
}

}  // namespace

void RegisterLandmarks() {
  Template::Register("Craft/Pond", Pond);
  Template::Register("Craft/Beehive", Beehive);
  Template::Register("Craft/Nest", Nest);
  Template::Register("Craft/TreasureCrate", TreasureCrate);
  Template::Register("Craft/Signpost", Signpost);
  Template::Register("Craft/Spring", Spring);
  Template::Register("Craft/LuckyStar", LuckyStar);
  Template::Register("Craft/Ladder", Rungs);
  Template::Register("Craft/RabbitHole", Home("Craft/Wild/RabbitHole", 0.6f, "rabbit", 8));
  Template::Register("Craft/WolfDen", Home("Craft/Wild/WolfDen", 1.2f, "wolf", 14));
}

}  // namespace things
}  // namespace vornly::content
