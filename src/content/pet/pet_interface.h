#pragma once

#include "app/shell/ui_main_scene.h"

namespace vornly::content {

/// The pet scene's controller, with its buttons and panels.
app::UIMainScene& AddPetInterface();

}  // namespace vornly::content
