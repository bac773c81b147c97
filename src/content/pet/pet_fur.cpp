#include "content/pet/pet_fur.h"

#include "app/animals/fur_setting.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resources/resources.h"
#include "fur/body_colliders.h"
#include "fur/hair/hair_renderer.h"

namespace vornly::content {
namespace {

// The shared skeleton's head, body and limbs, which the coat stays out of as the animal moves.
constexpr fur::BoneShape kBodyShapes[] = {
    {"head"},
    {"hips", "spine"},
    {"spine", "head"},
    {"arm_l", "hand_l"},
    {"arm_r", "hand_r"},
    {"leg_l", "foot_l"},
    {"leg_r", "foot_r"},
    {"hand_l"},
    {"hand_r"},
    {"foot_l"},
    {"foot_r"},
    {"tail", "tail_tip"},
};

void AddWhiskers(Object& fur, SkinnedMeshRenderer& skin, app::PlayerType animal) {
  const std::string name = fmt::format("Fur/{}Whiskers", app::NameOf(animal));
  if (!Resources::Exists(name, ".hair")) return;
  static const Asset<Material> kWhiskers = Material::Create({.color = Color::Hex(0x3a231d),
                                                             .blend = Material::Blend::Transparent,
                                                             .double_sided = true,
                                                             .vertex_shader = "fur/strands",
                                                             .fragment_shader = "fur/strands"});
  fur.Add<fur::HairRenderer>([&](fur::HairRenderer& whiskers) {
    whiskers.CurrentRenderer = skin;
    whiskers.hairContainer = fur::HairContainer::Load(name);
    whiskers.material = kWhiskers;
    whiskers.settings.verletSimulationSettings->stiffnessRoot = 80;
    whiskers.settings.verletSimulationSettings->stiffnessTip = 40;
    // Stiff enough to stand clear of the face; the body's field would cost as much as the coat's.
    whiskers.settings.verletSimulationSettings->collideWithSourceMesh = false;
  });
}

}  // namespace

void ThinFurFrom(Object& animal, float thinner, float thinnest, float bare) {
  auto* fur = animal.GetInChildren<fur::FurRenderer>(Search::All);
  if (!fur || !fur->furContainer || fur->furContainer->furLods.size() < 3) return;
  fur::FurContainer coat = *fur->furContainer;
  coat.furLods[1].startDistance = thinner;
  coat.furLods[2].startDistance = std::max(thinnest, thinner);
  coat.culledDistance = bare;
  fur->furContainer = std::make_shared<const fur::FurContainer>(std::move(coat));
}

void AddCoatColliders(Object& animal) {
  auto* coat = animal.GetInChildren<fur::FurRenderer>(Search::All);
  if (coat && coat->CurrentRenderer) {
    if (auto* skin = dynamic_cast<SkinnedMeshRenderer*>(coat->CurrentRenderer.get()))
      fur::AddBodyColliders(*coat, *skin, kBodyShapes);
  }
}

void AddFur(Object& pet, app::PlayerType animal) {
  const std::string coat = fmt::format("Fur/{}", app::NameOf(animal));
  Object* body = pet.FindDescendant("Body");
  if (!body || !Resources::Exists(coat, ".fur")) return;
  auto* skin = body->Get<SkinnedMeshRenderer>();
  if (!skin) return;

  Object& fur = body->AddChild("Fur");
  auto& renderer = fur.Add<fur::FurRenderer>([&](fur::FurRenderer& renderer) {
    renderer.CurrentRenderer = *skin;
    renderer.furContainer = fur::FurContainer::Load(coat);
    renderer.furRendererSettings.sourceMeshNormalToStrandNormalPercent = 0.85f;
    renderer.furRendererSettings.isFrustumCullingEnabled = true;
    // The coat's rest shape stands clear of the skin; building the body's field each frame costs more than
    // the software driver can spare. Cards of two or three rows settle in a few passes (the pull toward the
    // rest shape is shared out over them, so fewer passes are not softer).
    renderer.furRendererSettings.verletSimulationSettings =
        fur::VerletSimulationSettings{.constraintIterations = 8, .collideWithSourceMesh = false};
    renderer.SetEnabled(false);
  });
  AddWhiskers(fur, *skin, animal);
  pet.Add<app::PlayerSkin>([&](app::PlayerSkin& skin_setting) { skin_setting.FurRend = renderer; });
  pet.Add<app::FurSetting>([&](app::FurSetting& setting) { setting.FurObj = fur; });
}

}  // namespace vornly::content
