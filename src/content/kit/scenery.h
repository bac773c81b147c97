#pragma once

#include <functional>
#include <string_view>

#include "engine/render/scatter_renderer.h"
#include "engine/scene/object.h"

namespace vornly::content::kit {

/// A child that shows a model, and is named after it.
Object& AddProp(Object& parent, std::string_view model, Vec3 position, float yaw = 0, float scale = 1);

/// A child that draws copies of a one-mesh model, which the caller adds.
ScatterRenderer& AddScatter(Object& parent, std::string_view model, float draw_distance);

/// Of a ground mesh at (x, z); 0 beyond its edge. Colliders do not answer yet while a scene is built.
float HeightOf(const MeshData& ground, Vec2 place);

/// Work for a scene's `preload`: reads these models.
std::function<void()> LoadModels(std::vector<std::string> models);

}  // namespace vornly::content::kit
