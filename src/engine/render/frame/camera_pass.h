#pragma once

#include "engine/render/camera.h"

namespace vornly {

/// Draws a camera's shadows, its view and its effect. Answers the triangles in its view.
int RunCameraPass(Camera& camera, const Texture& target);

/// Draws nothing, once with each program that the camera may need for the scene's renderers, switched off or
/// not, and sends their textures to the device. A program's first use takes several frames' time.
void WarmUpCameraPass(const Camera& camera, const Texture& target);

}  // namespace vornly
