#include "content/pet/pet_fur.h"

#include "app/animals/fur_setting.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resources/resources.h"

namespace vornly::content {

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
    renderer.SetEnabled(false);
  });
  pet.Add<app::PlayerSkin>([&](app::PlayerSkin& skin_setting) { skin_setting.FurRend = renderer; });
  pet.Add<app::FurSetting>([&](app::FurSetting& setting) { setting.FurObj = fur; });
}

}  // namespace vornly::content
