/*
 * Registers a template for each animal name. Its builder runs `BuildPet` and then `AddWalking`,
 * which adds physics, a move controller with footsteps, and a point for the camera to follow. The
 * controller and the footsteps start disabled, so the pet stands still until a scene enables the
 * controller.
 */
#include "content/pet/walker.h"

#include "app/animals/stored_animal.h"
#include "app/walk/character_move_controller.h"
#include "app/walk/follow_target.h"
#include "app/walk/foot_step_trigger.h"
#include "content/pet/meadow.h"
#include "content/pet/pet.h"
#include "engine/render/model.h"
#include "engine/scene/template.h"

namespace vornly::content {
namespace {

using namespace app;

void AddWalking(Object& pet) {
  pet.tag = "Player";
  pet.Add<RigidBody>([](RigidBody& body) {
    body.mass = 20;
    body.FreezeRotation();
  });
  // A centre at half the height, 1.1 of 2.2, puts the capsule's bottom at the pet's own origin.
  // Change the two together.
  pet.Add<CapsuleCollider>().SetRadius(0.55f).SetHeight(2.2f).SetCenter({0, 1.1f, 0}).friction = 0.6f;

  auto& walk = pet.Add<CharacterMoveController>();
  walk.GroundLayers = MaskOf(kDefaultLayer, kPropLayer);
  walk.walkSpeed = 2.4f;
  walk.runSpeed = 4.6f;
  walk.sprintSpeed = 6.5f;
  walk.turnSmoothing = 115;
  walk.jumpHeight = 1.3f;
  auto& feet = pet.AddChild("Feet").Add<FootStepTrigger>();
  feet.Source = pet.Add<AudioSource>();
  feet.ClipStep = AudioClip::Load("Sounds/PetStep");
  feet.SetEnabled(false);
  walk.StepTriggers.emplace_back(feet);
  walk.SetEnabled(false);

  // What the talking camera follows.
  pet.AddChild("FollowTarget").Add<FollowTarget>().TargetTrans = pet;
}

}  // namespace

std::string PetTemplateName(PlayerType animal) { return fmt::format("Pets/{}", NameOf(animal)); }

std::function<void()> PreloadChosenAnimal() {
  return [] {
    // Read when the returned function runs, not when it is made, so it sees the choice stored by
    // then. An unknown index, say -1, loads animal 0.
    const int index = Settings::GetInt(kPlayerIndexKey);
    const bool known = index >= 0 && static_cast<size_t>(index) < kAnimalNames.size();
    Model::Load(fmt::format("Animals/{}", kAnimalNames[known ? index : 0]));
  };
}

void RegisterPetTemplates() {
  for (size_t i = 0; i < kAnimalNames.size(); ++i) {
    const auto animal = static_cast<PlayerType>(i);
    Template::Register(PetTemplateName(animal), [animal](Object& pet) {
      BuildPet(pet, animal);
      AddWalking(pet);
    });
  }
}

}  // namespace vornly::content
