#pragma once

#include "app/talk/player_type.h"

namespace vornly::content {

/// The template that each pet scene spawns for an animal: "Pets/Fox" and so on.
std::string PetTemplateName(app::PlayerType animal);
/// One for each animal: it talks, feels touches, and walks when its controller is switched on.
void RegisterPetTemplates();

}  // namespace vornly::content
