#pragma once

#include "app/shell/ui_main_scene.h"
#include "engine/render/renderer.h"

namespace vornly::content {

/// The sky over a pet scene, with its nine kinds of weather; whatever is in `snow_cover` whitens in winter.
void AddPetSky(std::vector<Ref<Renderer>> snow_cover);
/// The weather and time panels, and their buttons in the talking panel's column of tools.
void AddWeatherPanels(Object& canvas, app::UIMainScene& scene);

}  // namespace vornly::content
