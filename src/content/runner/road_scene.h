#pragma once

#include "content/runner/road_style.h"

namespace vornly::content {

void RegisterRoadScenes();
/// The in-run screen, the pause, continue and end menus, the tutorial and the countdown.
void AddRoadScreens();

}  // namespace vornly::content
