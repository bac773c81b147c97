#pragma once

#include "app/shell/ui_main_scene.h"

namespace vornly::content {

/// The column of tools at the talking panel's top left, and the panels they open: the photo and the family.
void AddPetPanels(Object& canvas, app::UIMainScene& scene, VirtualCamera& talk_camera);

}  // namespace vornly::content
