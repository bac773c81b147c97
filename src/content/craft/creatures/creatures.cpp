/*
 * Builds the crafting game's animals, each as a function that fills an empty object and is
 * registered as a template's builder. AddBeast lays the common ground: model, colliders, health,
 * loot and an unarmed character. The other helpers then change or extend that, so they must run
 * after it. Wild animals and the horse get a temper from AnimalWild, while the dog is driven by
 * Pet and the bird by Bird.
 */
#include "content/craft/creatures/creatures.h"

#include "content/craft/creatures/beast_graphs.h"
#include "content/craft/things/parts.h"
#include "craft/core/save/player_data.h"
#include "craft/core/the_audio.h"
#include "craft/world/actions/action.h"
#include "craft/world/creatures/animal_ride.h"
#include "craft/world/creatures/animal_wild.h"
#include "craft/world/creatures/bird.h"
#include "craft/world/creatures/pet.h"
#include "craft/world/effects/small_effects.h"
#include "craft/world/scenery/night_air.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/scene/find.h"

namespace vornly::content {
namespace {

using namespace things;

// Filled by position in the calls below. Fields left off the end stay empty, so the rabbit, wolf
// and bird list no actions.
struct Breed {
  std::string_view id;
  float scale;  // of a sculpt that is about 2.2 tall
  int hp;
  std::string cry;  // when it is hurt
  Ids loot, actions;
};

// The object's own name picks the model: one named "Deer" gets "Craft/Beasts/DeerFar".
std::string ModelOf(const Object& beast) { return "Craft/Beasts/" + beast.name + "Far"; }

// The values set here are defaults for a wild, harmless beast, and callers overwrite them through
// the returned Character or by fetching the components again. The scale goes on the "Model" child
// alone, so sizes set on the beast itself are multiplied by hand.
Character& AddBeast(Object& beast, const Breed& breed, Asset<AnimatorGraph> graph) {
  Selectable& select = AddThing(beast, ModelOf(beast), 1.3f + breed.scale, breed.actions);
  select.groups = {Group("wild")};
  beast.FindChild("Model")->SetLocalScale(breed.scale).Add<Animator>().graph = std::move(graph);
  const float radius = 0.8f * breed.scale;
  beast.Add<SphereCollider>().SetRadius(radius).SetCenter(kUp * radius).friction = 0;
  // The solid sphere and this larger trigger are each raised by their own radius, so both rest on
  // the ground at the object's origin. A deer of scale 0.7 gets a body of radius 0.56 and a
  // trigger of 0.91; the fixed margin helps the smallest beasts most.
  const float tap_radius = radius + 0.35f;
  beast.Add<SphereCollider>().SetRadius(tap_radius).SetCenter(kUp * tap_radius).SetTrigger(true);

  auto& body = beast.Add<Destructible>();
  body.hp = breed.hp;
  body.hp_regen = 1;
  body.loots = Loot(breed.loot);
  body.team_group = Group("wild");
  body.attack_melee_only = false;
  body.shake_on_hit = false;
  body.hit_range = radius + 0.3f;
  body.destroy_delay = 1.5f;
  // About half the animal's height: a sculpt some 2.2 tall has its middle near 1.1 times the
  // scale.
  body.attack_center = beast.AddChild("Middle", kUp * breed.scale);
  body.hp_bar = Template::Find("Craft/HPBar");
  body.hit_fx = Effect("Hit");
  body.hit_sound = Sound(breed.cry);
  body.death_fx = Effect("Poof");
  body.death_sound = Sound("Poof");

  auto& character = beast.Add<Character>();
  character.data = Catalogue::Need<CharacterData>(breed.id);
  character.rotate_speed = 420;
  character.ground_layer = MaskOf(kFloorLayer);
  character.attack_enabled = false;
  return character;
}

// Turns on the attack that AddBeast leaves off. It overwrites the range too, so a beast with a
// shorter reach must set its own afterwards, as the dog does.
void Arm(Character& character, int damage, float cooldown, const std::string& sound) {
  character.attack_enabled = true;
  character.attack_damage = damage;
  character.attack_range = 2.1f;  // it stops short of its reach, and so beside its prey rather than in it
  character.attack_cooldown = cooldown;
  character.attack_windup = 0.45f;
  character.attack_duration = 0.9f;
  character.attack_audio = Sound(sound);
}

// Gives defaults for a roaming animal and returns the component, so that a caller can change one
// of them in the same statement: the horse cuts its wander range from 5 to 3.
AnimalWild& AddTemper(Object& beast, AnimalBehavior behavior, float run_speed, float detect_range) {
  auto& wild = beast.Add<AnimalWild>();
  wild.behavior = behavior;
  wild.wander_speed = 1.5f;
  wild.wander_range = 5;
  wild.wander_interval = 7;
  wild.run_speed = run_speed;
  wild.detect_range = detect_range;
  wild.action_duration = 4;
  return wild;
}

/// Plays a sound at a marker of its clips.
void AddVoice(Object& beast, const std::string& marker, const std::string& sound) {
  beast.FindChild("Model")->Add<PlayAudioAnim>().sounds = {{marker, Sound(sound)}};
}

/// A bird sings while it is light, and keeps quiet in the night of the scene's `NightAir`.
void AddSong(Object& bird) {
  Animator& animator = *bird.FindChild("Model")->Get<Animator>();
  // The scene's NightAir is looked up at the first "Song" marker and kept in the lambda, hence
  // `mutable`. Without one the bird sings at all hours; with one it falls silent once the night
  // reaches 0.5.
  animator.MarkerReached.Add(
      &animator, [song = Sound("Bird"), air = Ref<NightAir>()](const std::string& marker) mutable {
        if (marker != "Song") return;
        if (!air) air = FindInScene<NightAir>();
        if (!air || air->NightAt(PlayerData::Get().day_time) < 0.5f) TheAudio::SFX("animation", song);
      });
}

/// For those whose behaviour does not tell the animator of a blow.
void AddFlinch(Object& beast) {
  // Takes an animator found below the beast at the time of the call. The bird calls this before
  // its flying model is added, so the perched model is the one that flinches.
  Animator* animator = beast.GetInChildren<Animator>();
  beast.Get<Destructible>()->onDamaged.Add(animator, [animator] { animator->SetTrigger("Damaged"); });
}

void Rabbit(Object& rabbit) {
  AddBeast(rabbit, {"rabbit", 0.34f, 15, "Rabbit", {"meat", "maybe_hide"}}, BeastGraph("Hop", "Hop"));
  AddTemper(rabbit, AnimalBehavior::Escape, 5, 3.5f).action_duration = 1.5f;
}

void Deer(Object& deer) {
  AddBeast(deer, {"deer", 0.7f, 50, "Deer", {"meat", "meat", "hide", "hide", "maybe_bone"}, {"hunt"}},
           BeastGraph("Walk", "Run"));
  AddTemper(deer, AnimalBehavior::PassiveEscape, 5.5f, 5).action_duration = 2;
}

void Boar(Object& boar) {
  Arm(AddBeast(boar, {"boar", 0.56f, 90, "Boar", {"meat", "meat", "meat", "hide", "bone"}, {"hunt"}},
               BeastGraph("Walk", "Run")),
      14, 1.4f, "Boar");
  AddTemper(boar, AnimalBehavior::PassiveDefense, 4, 5);
}

// A little slower than the player, who can always run for it.
void Wolf(Object& wolf) {
  Arm(AddBeast(wolf, {"wolf", 0.62f, 80, "Yelp", {"meat", "hide", "bone"}}, BeastGraph("Walk", "Run")), 15,
      1.2f, "Wolf");
  // Replaces the "wild" team from AddBeast, which sets wolves apart from the other beasts. The
  // Selectable's "wild" group stays as it was.
  Destructible& body = *wolf.Get<Destructible>();
  body.attack_group = AttackGroup::Enemy;
  body.team_group = Group("wolves");
  AddTemper(wolf, AnimalBehavior::Aggressive, 4.1f, 6).reaction_time = 0.9f;
}

// The model from AddBeast serves as the perched bird and a second one, hidden at first, as the
// flying bird. AddSong runs on the perched model's animator only, so the song comes from its clips
// and not from those of flight.
void Bluebird(Object& object) {
  constexpr float kScale = 0.28f;
  Character& character = AddBeast(
      object, {"bird", kScale, 10, "Bird", {"feather", "feather", "maybe_wheat_seed"}}, BirdGraph("Perch"));
  character.fall_speed = 0;
  character.move_speed = 7;
  character.avoid_obstacles = false;
  AddSong(object);
  AddFlinch(object);
  auto& bird = object.Add<Bird>();
  bird.wander_radius = 6;
  bird.detect_range = 3;
  bird.fly_duration = 10;
  bird.sit_model = object.FindChild("Model");
  // This child needs the scale again, since AddBeast shrank only "Model". Both load the same asset
  // and differ in their graph's clip.
  bird.fly_model = AddModel(object.AddChild("Flying").SetLocalScale(kScale), ModelOf(object));
  bird.fly_model->Add<Animator>().graph = BirdGraph("Fly");
  bird.fly_model->SetActive(false);
}

// Undoes the wild side of AddBeast: the group, the team and the openness to ranged attacks. The
// caller still picks the attack group, Ally for the dog and Neutral for the horse.
void Befriend(Object& beast, AttackGroup side) {
  beast.Get<Selectable>()->groups.clear();  // traps leave it alone
  Destructible& body = *beast.Get<Destructible>();
  body.attack_group = side;
  body.team_group = Group("friends");
  body.attack_melee_only = true;  // and so do stray arrows
}

void Dog(Object& dog) {
  Character& character =
      AddBeast(dog, {"dog", 0.48f, 200, "Yelp", {}, {"tame", "follow", "stay"}}, BeastGraph("Run", "Run"));
  Arm(character, 12, 0.7f, "Bark");
  // Must follow Arm, which would set it back to 2.1.
  character.attack_range = 0.9f;
  character.move_speed = 4.2f;
  character.follow_distance = 2.2f;
  character.use_navmesh = true;
  Befriend(dog, AttackGroup::Ally);
  dog.Get<Selectable>()->dont_optimize = true;  // it must catch up when it is left behind
  AddVoice(dog, "Joy", "Bark");
  auto& pet = dog.Add<Pet>();
  pet.can_attack = pet.can_dig = true;
  pet.wander_range = 2;
  // The "Joy" marker has two listeners: the voice added above barks, and this one spawns hearts at
  // the dog's position at that moment.
  dog.GetInChildren<Animator>()->MarkerReached.Add(&pet, [&dog](const std::string& marker) {
    if (marker == "Joy") SpawnEffect(Effect("Hearts"), dog.position());
  });
  AddFlinch(dog);
}

void Horse(Object& horse) {
  AddBeast(horse, {"horse", 0.92f, 150, "Horse", {}, {"ride"}}, BeastGraph("Walk", "Run"));
  Befriend(horse, AttackGroup::Neutral);
  AddTemper(horse, AnimalBehavior::PassiveEscape, 6, 5).wander_range = 3;
  AddVoice(horse, "Step", "Hoof");
  auto& ride = horse.Add<AnimalRide>();
  ride.ride_speed = 8;
  // Hung from the hips, the saddle follows the animated body rather than the object's root. The
  // model must contain an object named "hips", because the result is used directly.
  ride.ride_root = horse.FindDescendant("hips")->AddChild("Saddle", {0, 0.15f, -0.05f});
}

}  // namespace

void RegisterCraftCreatures() {
  Template::Register("Craft/Rabbit", Rabbit);
  Template::Register("Craft/Deer", Deer);
  Template::Register("Craft/Boar", Boar);
  Template::Register("Craft/Wolf", Wolf);
  Template::Register("Craft/Bird", Bluebird);
  Template::Register("Craft/Dog", Dog);
  Template::Register("Craft/Horse", Horse);
}

}  // namespace vornly::content
