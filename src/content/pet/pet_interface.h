#pragma once

#include "app/shell/ui_main_scene.h"
#include "engine/ui/controls/button.h"

namespace vornly::content {

/// The other pet scene, and its button.
struct Elsewhere {
  const char *scene, *label, *icon;
};

/// A button in the column of tools at the talking panel's top left, in the `slot`th place from the top.
Button& AddTool(app::UIMainScene& scene, int slot, std::string name, std::string icon, Color color);

/// The pet scene's controller, with its buttons and panels.
app::UIMainScene& AddPetInterface(const Elsewhere& elsewhere);

}  // namespace vornly::content
