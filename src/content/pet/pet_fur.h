#pragma once

#include "app/talk/player_type.h"
#include "engine/scene/object.h"

namespace vornly::content {

/// Gives the animal under `pet` its groomed coat, where it has one and the device can draw it.
void AddFur(Object& pet, app::PlayerType animal);

/// The coat under `animal` thins out from `thinner` and thins further from `thinnest` (units from the
/// camera), rather than from its own steps of detail, for an animal that is mostly seen small: the runner on
/// its road, the others in walk mode, the crafting player.
void ThinFurFrom(Object& animal, float thinner, float thinnest);

}  // namespace vornly::content
