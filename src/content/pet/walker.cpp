#include "content/pet/walker.h"

#include "app/walk/character_move_controller.h"
#include "app/walk/follow_target.h"
#include "app/walk/foot_step_trigger.h"
#include "content/pet/pet.h"
#include "engine/scene/template.h"

namespace vornly::content {
namespace {

using namespace app;

constexpr float kFootRadius = 0.12f;
constexpr float kFootSink = 0.03f;  // below the ground at rest, so that each lifted foot lands again

/// Sits at the sole at rest, so that it leaves the ground with each stride.
FootStepTrigger& AddFoot(Object& pet, std::string_view bone_name, const Ref<AudioSource>& source) {
  Object& bone = *Ref(pet.FindDescendant(bone_name));
  const Vec3 at_rest = pet.InverseTransformPoint(bone.position());
  const Vec3 sole{at_rest.x, kFootRadius - kFootSink, at_rest.z};
  Object& foot = bone.AddChild("Step");
  foot.Add<SphereCollider>()
      .SetRadius(kFootRadius)
      .SetCenter(bone.InverseTransformPoint(pet.TransformPoint(sole)))
      .SetTrigger(true);
  auto& step = foot.Add<FootStepTrigger>();
  step.Source = source;
  step.ClipStep = AudioClip::Load("Sounds/PetStep");
  step.SetEnabled(false);
  return step;
}

void AddWalking(Object& pet) {
  pet.tag = "Player";
  pet.Add<RigidBody>([](RigidBody& body) {
    body.mass = 20;
    body.FreezeRotation();
  });
  pet.Add<CapsuleCollider>().SetRadius(0.55f).SetHeight(2.2f).SetCenter({0, 1.1f, 0}).friction = 0.6f;

  auto& walk = pet.Add<CharacterMoveController>();
  walk.walkSpeed = 2.4f;
  walk.runSpeed = 4.6f;
  walk.sprintSpeed = 6.5f;
  walk.turnSmoothing = 115;
  walk.jumpHeight = 1.3f;
  auto& steps = pet.Add<AudioSource>();
  steps.volume = 0.7f;
  for (const char* bone : {"foot_l", "foot_r"}) walk.StepTriggers.emplace_back(AddFoot(pet, bone, steps));
  walk.SetEnabled(false);

  // The cameras aim a little above the feet, and ease after the pet.
  pet.AddChild("FollowTarget").Add<FollowTarget>().TargetTrans = pet;
}

}  // namespace

std::string PetTemplateName(PlayerType animal) { return fmt::format("Pets/{}", NameOf(animal)); }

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
