#include "app/animals/fur_setting.h"

#include "engine/gpu/device.h"
#include "engine/scene/object.h"

namespace vornly::app {

void FurSetting::OnStart() {
  // Without a fur model the plain one stays, whatever the device.
  const bool furred = FurObj && Gpu::Info().shader_level >= kLeastShaderLevel;
  if (FurObj) FurObj->SetActive(furred);
  if (StandardObj) StandardObj->SetActive(!furred);
}

void PlayerSkin::OnStart() {
  if (Gpu::Info().graphics_interface != "Vulkan") return;
  if (FurRend) FurRend->SetEnabled(true);
  if (FurMesh) FurMesh->SetActive(false);
}

}  // namespace vornly::app
