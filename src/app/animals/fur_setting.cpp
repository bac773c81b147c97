#include "app/animals/fur_setting.h"

#include "engine/gpu/device.h"

namespace vornly::app {

void FurSetting::OnStart() {
  // Without a fur model the plain one stays, whatever the device.
  const bool fur = FurObj && Gpu::Info().shader_level >= kLeastFurLevel;
  if (FurObj) FurObj->SetActive(fur);
  if (StandardObj) StandardObj->SetActive(!fur);
}

}  // namespace vornly::app
