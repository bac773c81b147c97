#pragma once

#include "app/shell/ui_main_scene.h"
#include "app/walk/mining_trolley.h"

namespace vornly::content {

/// Walk mode's controls, hidden until the pet walks: the stick, jump, the way back to talking, and the
/// trolley's buttons; and the panel of a friend that the pet met.
void AddWalkInterface(Object& canvas, app::UIMainScene& scene, app::UINewFriends& friends,
                      app::MiningTrolley& trolley);

}  // namespace vornly::content
