#pragma once

#include <optional>
#include <span>

#include "engine/resources/model_data.h"

namespace vornly {

/// A model standing somewhere in a portrait. To pose it, change its nodes.
struct Sitter {
  ModelData model;
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  float scale = 1;
};

struct PortraitOptions {
  IVec2 size{128, 128};
  float yaw = 25;    // at 0 the camera stands on +z and looks back; more takes it toward +x
  float pitch = 15;  // how far it looks down
  float field_of_view = 22;
  float margin = 0.06f;         // left free on each side, as a fraction of the picture
  std::optional<Bounds> frame;  // what must be in the picture; none: everything
  Color background = kClear;
};

/// A picture of models in the game's own daylight, with smooth edges. It needs an `Engine` whose scene is
/// empty. Main thread only.
Bitmap RenderPortrait(std::span<const Sitter> sitters, const PortraitOptions& options = {});
Bitmap RenderPortrait(const ModelData& model, const PortraitOptions& options = {});

}  // namespace vornly
