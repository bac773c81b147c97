#pragma once

#include <functional>
#include <string>

#include "app/talk/player_type.h"

namespace vornly::content {

/// The template that each pet scene spawns for an animal: "Pets/Fox" and so on.
std::string PetTemplateName(app::PlayerType animal);
/// Loads the stored animal's model while a scene loads; an index out of range is left for the scene to
/// report.
std::function<void()> PreloadChosenAnimal();
/// One for each animal: it talks, feels touches, and walks when its controller is switched on.
void RegisterPetTemplates();

}  // namespace vornly::content
