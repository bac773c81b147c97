/*
 * Holds the building blocks that the templates are put together from, and the one call that
 * registers them all. AddThing comes first for most things: it makes the "Model" child, the id,
 * the selectable and the tooltip that later helpers look up without checking. Colliders, stock,
 * chests and breakable bodies are then added on top. A breakable body answers blows and taps
 * through React, which plays a wobble or a fall on the model alone, so the object and its
 * colliders stay still.
 */
#include "content/craft/things/parts.h"

#include "content/craft/things/things.h"
#include "craft/core/the_audio.h"
#include "craft/world/actions/action.h"
#include "craft/world/devices/item_provider.h"
#include "craft/world/devices/stations.h"
#include "craft/world/effects/small_effects.h"
#include "craft/world/objects/regrowth.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"

namespace vornly::content {

void RegisterCraftThings() {
  things::RegisterItems();
  things::RegisterConstructions();
  things::RegisterPlants();
  things::RegisterResources();
  things::RegisterLandmarks();
}

namespace things {
namespace {

constexpr float kActiveRange = 28;
// Shared by the falling clip and by the delay before a dead tree is destroyed. If the delay were
// shorter, the tree would vanish halfway through its fall.
constexpr float kFallTime = 1.25f;

Asset<AnimatorGraph> Reactions() {
  AnimationClip wobble, fall;
  wobble.Turn("", {{0, kZero}, {0.07f, {3, 0, 6}}, {0.2f, {-2, 0, -4}}, {0.34f, {1, 0, 2}}, {0.5f, kZero}})
      .Scale("", {{0, kOne}, {0.07f, {1.06f, 0.93f, 1.06f}}, {0.2f, {0.98f, 1.03f, 0.98f}}, {0.4f, kOne}});
  // It leans back 4 degrees, tips over to 80, bounces to 72 and settles at 1 second. From 1.02 it
  // shrinks, to a hundredth of its size at kFallTime, so that nothing visible pops away.
  fall.Turn("", {{0, kZero},
                 {0.2f, {0, 0, -4}},
                 {0.55f, {0, 0, 25}},
                 {0.8f, {0, 0, 80}},
                 {0.9f, {0, 0, 72}},
                 {1, {0, 0, 80}}})
      .Scale("", {{1.02f, kOne}, {kFallTime, Vec3{0.01f}}});
  // The states have no transitions between them; React picks one by name.
  return AnimatorGraph{{{"Wobble", wobble.Share()}, {"Fall", fall.Share()}}}.Share();
}

/// The animator comes with the first blow, so that a whole forest at rest costs nothing.
void React(Object& thing, std::string_view state) {
  // Built at the first blow anywhere and shared by all things after that. The thing must have a
  // "Model" child, which AddThing makes.
  static const Asset<AnimatorGraph> graph = Reactions();
  Object& model = *thing.FindChild("Model");
  Animator* animator = model.Get<Animator>();
  if (!animator) animator = &model.Add<Animator>([](Animator& added) { added.graph = graph; });
  animator->Play(state);
}

void SetFeedback(Destructible& body, const std::string& hit, const std::string& hit_sound,
                 const std::string& end, const std::string& end_sound) {
  body.hit_fx = Effect(hit);
  body.hit_sound = Sound(hit_sound);
  body.death_fx = Effect(end);
  body.death_sound = Sound(end_sound);
}

}  // namespace

// Keeps the order and any repeats, so {"stone", "stone"} gives two entries. The cast is needed
// because the two branches have different pointer types, and a conditional expression needs one
// common type.
std::vector<const SData*> Loot(const Ids& ids) {
  std::vector<const SData*> loot;
  for (std::string_view id : ids) {
    loot.push_back(id.starts_with("maybe_") ? static_cast<const SData*>(Catalogue::Need<LootData>(id))
                                            : Catalogue::Need<ItemData>(id));
  }
  return loot;
}

// Call it once, before the other helpers. The reach is a distance for use, and callers may still
// change it through the returned selectable.
Selectable& AddThing(Object& thing, std::string_view model, float reach, const Ids& actions) {
  AddModel(thing.AddChild("Model"), model);
  thing.Add<UniqueID>();
  auto& select = thing.Add<Selectable>();
  select.use_range = reach;
  select.active_range = kActiveRange;
  select.actions = Named<SAction>(actions);
  thing.Add<TooltipTarget>();
  return select;
}

// Needs the TooltipTarget from AddThing, as the pointer is not checked.
TooltipTarget& Describe(Object& thing, std::string title, std::string text) {
  auto& card = *thing.Get<TooltipTarget>();
  card.title = std::move(title);
  card.text = std::move(text);
  return card;
}

// The capsule is made longer by one radius and sinks by as much, so that it has its full width at
// the ground. Radius 0.5 and height 1.4 give a length of 1.9 around 0.45, from -0.5 up to 1.4.
void AddSolid(Object& thing, float radius, float height) {
  thing.Add<CapsuleCollider>()
      .SetRadius(radius)
      .SetHeight(height + radius)
      .SetCenter(kUp * (height - radius) / 2.f);
}

void AddSolid(Object& thing, Vec3 size) {
  thing.Add<BoxCollider>().SetSize(size).SetCenter(kUp * size.y / 2.f);
}

// The same shape as the round AddSolid, but a trigger: it takes taps and blocks nobody.
void AddTapArea(Object& thing, float radius, float height) {
  thing.Add<CapsuleCollider>()
      .SetRadius(radius)
      .SetHeight(height + radius)
      .SetCenter(kUp * (height - radius) / 2.f)
      .SetTrigger(true);
}

// With a tool given, the thing must already have a Selectable, and a "Model" child for its
// reactions. Without one it needs neither, unless it is a tree, whose fall moves the model.
// Callers may change the returned body, as Barrier does.
Destructible& AddBreakable(Object& thing, Stuff stuff, const Ids& loot, std::string_view tool, int hp) {
  auto& body = thing.Add<Destructible>();
  body.hp = hp;
  body.loots = Loot(loot);
  body.shake_on_hit = false;
  switch (stuff) {
    case Stuff::Leaves: SetFeedback(body, "Leaves", "Rustle", "Leaves", "Rustle"); break;
    case Stuff::Wood: SetFeedback(body, "Hit", "Chop", "Poof", "Chop"); break;
    case Stuff::Tree: SetFeedback(body, "Chop", "Chop", "Chop", "Timber"); break;
    case Stuff::Stone: SetFeedback(body, "Chips", "Mine", "Poof", "Crumble"); break;
    case Stuff::Earth: SetFeedback(body, "Earth", "Dig", "Earth", "Dig"); break;
  }
  if (stuff == Stuff::Tree) {
    // Death starts the fall, and the object stays until the clip has run out.
    body.destroy_delay = kFallTime;
    body.onDeath.Add(&body, [&thing] { React(thing, "Fall"); });
    thing.Add<TransparentBehindFX>().opacity = 0.35f;
  }
  // Without a tool the thing cannot be attacked, so the health bar, the wobble and the answer to
  // taps are left out.
  if (tool.empty()) {
    body.attack_group = AttackGroup::CantAttack;
    return body;
  }
  body.required_item = Group(tool);
  body.hp_bar = Template::Find("Craft/HPBar");
  body.onDamaged.Add(&body, [&thing] { React(thing, "Wobble"); });
  // Bare paws only shake it.
  thing.Get<Selectable>()->onUse.Add(&body, [&body](PlayerCharacter*) {
    // A felled tree stays for another 1.25 seconds and can still be tapped. Without this test the
    // wobble would break off its fall.
    if (body.IsDead()) return;
    React(body.object(), "Wobble");
    TheAudio::SFX("destruct", Sound("Rustle"));
  });
  return body;
}

// The builder stands 1.5 beyond the obstacle radius: 0.9 for the furnace gives 2.4.
Buildable& AddBuildable(Object& thing, float radius) {
  auto& buildable = thing.Add<Buildable>();
  buildable.build_obstacle_radius = radius;
  buildable.build_distance = radius + 1.5f;
  buildable.build_audio = Sound("Build");
  return buildable;
}

void AddRegrowth(Object& thing, float hours, float range) {
  auto& regrowth = thing.Add<Regrowth>();
  regrowth.duration = hours;
  regrowth.range = range;
  regrowth.probability = 1;
  regrowth.random_rotation = true;
}

ItemProvider& AddStock(Object& thing, const Ids& items, int most, float hours_each) {
  auto& stock = thing.Add<ItemProvider>();
  stock.items = Named<ItemData>(items);
  stock.item_max = most;
  stock.item_spawn_time = hours_each;
  stock.take_sound = Sound("Take");
  // Finds the parts "Stock0", "Stock1" and so on; the size of the list is the next number. It
  // stops at the first gap, so with 0, 1 and 3 only two are found, and with none the list stays
  // empty.
  while (Object* part = thing.FindDescendant("Stock" + std::to_string(stock.item_models.size())))
    stock.item_models.emplace_back(part);
  return stock;
}

void AddChest(Object& chest, const Ids& contents) {
  // What is built turns the way the camera looks, and the lid opens away from its latch: the latch to the
  // player, then.
  chest.FindChild("Model")->SetLocalRotation(Euler(0, 180, 0));
  AddSolid(chest, {1.1f, 0.8f, 0.75f});
  // Goes through Loot, so a chest may hold "maybe_" entries as well as plain items; an empty list
  // gives an empty chest.
  chest.Add<Storage>().starting_items = Loot(contents);
  chest.Add<ChestAnim>().chest_lid = chest.FindDescendant("Lid");
}

}  // namespace things
}  // namespace vornly::content
