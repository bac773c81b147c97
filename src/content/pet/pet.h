#pragma once

#include "app/talk/player_type.h"
#include "engine/scene/object.h"

namespace vornly::content {

/// Makes `pet` an animal that listens, talks and feels touches.
void BuildPet(Object& pet, app::PlayerType animal);

}  // namespace vornly::content
