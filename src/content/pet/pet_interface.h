#pragma once

#include "app/shell/ui_main_scene.h"

namespace vornly::content {

/// The other pet scene, and its button.
struct Elsewhere {
  const char *scene, *label, *icon;
};

/// The pet scene's controller, with its buttons and panels.
app::UIMainScene& AddPetInterface(const Elsewhere& elsewhere);

}  // namespace vornly::content
