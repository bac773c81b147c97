/*
 * Builds the player as a template: a root object with the capsule, the rigid body and the gameplay
 * parts, and a child "Body" with the scaled animal model, its fur and its animator. The body is
 * made first because the swimming part is later handed a reference to it. Needs, items and craft
 * groups are fetched from the catalogue by id, effects and sounds by name, so the catalogue and
 * the effect templates have to be in place before BuildPlayer runs.
 */
#include "content/craft/player/player.h"

#include "app/animals/stored_animal.h"
#include "app/talk/player_type.h"
#include "content/craft/player/player_graph.h"
#include "content/pet/pet_fur.h"
#include "craft/core/the_audio.h"
#include "craft/player/parts/player_character_anim.h"
#include "craft/player/parts/player_character_attribute.h"
#include "craft/player/parts/player_character_climb.h"
#include "craft/player/parts/player_character_combat.h"
#include "craft/player/parts/player_character_craft.h"
#include "craft/player/parts/player_character_heat.h"
#include "craft/player/parts/player_character_inventory.h"
#include "craft/player/parts/player_character_jump.h"
#include "craft/player/parts/player_character_ride.h"
#include "craft/player/parts/player_character_swim.h"
#include "engine/render/model.h"

namespace vornly::content {
namespace {

using namespace QuarrowEngine;

// Everything under the body shrinks with it, the attachment offsets included: the 0.9 above the
// head bone comes to 0.9 * 0.64 = 0.576 units, unless the bones carry a scale of their own.
constexpr float kModelScale = 0.64f;
// Seen from the camera's height, the coat is a texture more than strands: the thinnest step of detail does,
// and a thinner one when the camera is drawn in.
constexpr float kThinner = 3, kThinnest = 10;

Asset<AudioClip> Sound(std::string_view name) { return AudioClip::Load(fmt::format("Sounds/Craft{}", name)); }

void AddAttachments(Object& body) {
  struct Place {
    const char* bone;
    EquipSlot slot;
    EquipSide side;
    Vec3 offset, angles;
  };
  constexpr Place kPlaces[] = {
      {"hand_r", EquipSlot::Hand, EquipSide::Default, {0.08f, -0.06f, 0.04f}, {48, 12, 0}},
      {"head", EquipSlot::Head, EquipSide::Default, {0, 0.9f, 0.02f}, {}},
      {"spine", EquipSlot::Body, EquipSide::Default, {0, 0.02f, 0}, {}},
      {"spine", EquipSlot::Backpack, EquipSide::Default, {0, 0.1f, -0.3f}, {}},
      {"foot_r", EquipSlot::Feet, EquipSide::Right, {}, {}},
      {"foot_l", EquipSlot::Feet, EquipSide::Left, {}, {}},
  };
  // Each point is a child of its bone, so what is worn or held follows the animation. An animal's
  // model has to contain these bone names. The feet need two points for one slot, told apart by
  // their side.
  for (const Place& place : kPlaces) {
    Object& point = Ref(body.FindDescendant(place.bone))->AddChild("Attachment", place.offset);
    auto& attach = point.SetLocalRotation(Euler(place.angles)).Add<EquipAttach>();
    attach.slot = place.slot;
    attach.side = place.side;
  }
}

Object& AddBody(Object& player) {
  Object& body = player.AddChild("Body").SetLocalScale(kModelScale);
  const auto animal =
      static_cast<app::PlayerType>(app::StoredAnimal("PlayerIndex", app::kAnimalNames.size()));
  // The close-up model, whose body the coat was groomed on.
  AddModel(body, fmt::format("Animals/{}", app::NameOf(animal)));
  AddFur(body, animal);
  ThinFurFrom(body, kThinner, kThinnest);
  AddAttachments(body);
  auto& animator = body.Add<Animator>();
  animator.graph = CraftPlayerGraph();
  // Markers come by name from the clip that is playing, and other names do nothing here. Both
  // sounds are loaded once and captured, so that a footstep has nothing to load.
  animator.MarkerReached.Add(&animator,
                             [step = Sound("Step"), swing = Sound("Swing")](const std::string& marker) {
                               if (marker == "Footstep") TheAudio::SFX("step", step, 0.35f);
                               if (marker == "Swing") TheAudio::SFX("swing", swing);
                             });
  return body;
}

void BuildPlayer(Object& player) {
  player.tag = "Player";
  player.SetLayer(kIgnoreCastsLayer);
  Object& body = AddBody(player);
  // The centre is at half the height, 0.7 of 1.4, which puts the capsule's foot at y = 0, the
  // object's origin. Without friction it slides along a wall instead of sticking to it.
  player.Add<CapsuleCollider>().SetRadius(0.3f).SetHeight(1.4f).SetCenter({0, 0.7f, 0}).friction = 0;
  player.Add<RigidBody>().FreezeRotation().SetGravity(false);

  auto& character = player.Add<PlayerCharacter>();
  character.move_speed = 4.4f;
  character.move_accel = 12;
  character.rotate_speed = 720;
  character.use_navmesh = true;
  // Leaves out the player's own layer, so that the player is not taken for the ground beneath it,
  // and the water blockers, such as the meadow's tall "Shore" slab.
  character.ground_layer = ~MaskOf(kIgnoreCastsLayer, kWaterBlockerLayer);

  for (auto& needs = player.Add<PlayerCharacterAttribute>();
       const char* id : {"health", "hunger", "thirst", "heat"}) {
    needs.attributes.push_back(Catalogue::Need<AttributeData>(id));
  }
  player.Add<PlayerCharacterHeat>();

  auto& inventory = player.Add<PlayerCharacterInventory>();
  inventory.inventory_size = 12;
  inventory.starting_items = {Catalogue::Need<ItemData>("note")};
  // What quenches more than it fills is drunk, not munched.
  inventory.onEatItem.Add(&inventory, [munch = Sound("Eat"), gulp = Sound("Sip")](const ItemData* item) {
    // The comparison is strict, so an item that fills and quenches equally is munched, and so is a
    // null item.
    TheAudio::SFX("player", item && item->eat_thirst > item->eat_hunger ? gulp : munch);
  });

  for (auto& craft = player.Add<PlayerCharacterCraft>(); const char* id : {"tools", "camp", "farm", "gear"}) {
    craft.craft_groups.push_back(Catalogue::Need<GroupData>(id));
  }

  auto& combat = player.Add<PlayerCharacterCombat>();
  combat.attack_cooldown = 0.3f;
  combat.attack_windup = 0.35f;
  combat.attack_windout = 0.25f;
  combat.hit_fx = Template::Find("Craft/Effects/Hit");
  combat.hit_sound = Sound("Hurt");
  combat.death_sound = Sound("Death");

  auto& swim = player.Add<PlayerCharacterSwim>();
  swim.swim_speed = 2.4f;
  // The body holds the model but not the capsule, so shifting it leaves the collider and the rigid
  // body where they are.
  swim.swim_mesh_offset = body;
  swim.swim_offset_y = -0.58f;
  swim.swim_start_fx = Template::Find("Craft/Effects/Splash");
  swim.swim_ongoing_fx = Template::Find("Craft/Effects/Ripples");
  swim.swim_start_audio = Sound("Splash");

  player.Add<PlayerCharacterJump>().jump_power = 7.5f;
  player.Add<PlayerCharacterClimb>();
  player.Add<PlayerCharacterRide>();
  player.Add<PlayerCharacterAnim>();
}

}  // namespace

// AddStage finds the player under this name, so this has to run before a craft scene is built.
void RegisterCraftPlayer() { Template::Register("Craft/Player", BuildPlayer); }

}  // namespace vornly::content
