#pragma once

#include "app/shell/ui_main_scene.h"
#include "app/walk/mining_trolley.h"

namespace vornly::content {

/// What the meadow holds for a walk: solid ground and trees, a rim that keeps the pet in, the pond, the
/// trolley on its rails, the family's animals and the wanderers. Call it after `AddMeadow`.
app::MiningTrolley& AddWalkWorld(app::UINewFriends& friends);
/// "Pet/Ripple" and "Pet/Splash", which the pond takes from its pool.
void RegisterWaterEffects();

}  // namespace vornly::content
