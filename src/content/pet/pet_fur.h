#pragma once

#include "app/talk/player_type.h"
#include "engine/scene/object.h"

namespace vornly::content {

/// Gives the animal under `pet` its groomed coat, where it has one and the device can draw it.
void AddFur(Object& pet, app::PlayerType animal);

}  // namespace vornly::content
