#pragma once

#include "app/talk/player_type.h"
#include "engine/scene/object.h"

namespace vornly::content {

/// Gives the animal under `pet` its groomed coat, where it has one and the device can draw it.
void AddFur(Object& pet, app::PlayerType animal);

/// The coat under `animal` stays out of its head, body, limbs and tail: for the pet, which is seen close and
/// swiped; the others, seen small, spare the cost.
void AddCoatColliders(Object& animal);

/// The coat under `animal` thins out from `thinner`, thins further from `thinnest` and is left off from
/// `bare` (units from the camera), rather than at its own distances, for an animal that is mostly seen small:
/// the runner on its road, the others in walk mode, the crafting player.
void ThinFurFrom(Object& animal, float thinner, float thinnest, float bare = 1000);

}  // namespace vornly::content
