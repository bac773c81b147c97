#pragma once

#include "runner/menu/select_scene.h"

namespace vornly::content {

void RegisterChapterMap();
/// The map's buttons and its panels: upgrades, shop, missions, settings, gift and family.
void AddMapScreens(runner::SelectScene& map);

}  // namespace vornly::content
