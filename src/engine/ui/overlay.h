#pragma once

#include "engine/core/color.h"
#include "engine/gpu/pass.h"
#include "engine/render/texture.h"

/// Drawing without objects: each call shows over every canvas, for this frame only, and takes no pointer.
namespace vornly::Overlay {

/// Stretched over the whole screen. None is plain white.
void DrawTexture(Asset<Texture> texture, Color tint);

// For the engine.

/// Forgets the last frame's calls.
void BeginFrame();
/// The canvases that no camera draws, then this frame's calls.
void Draw(Gpu::Pass& pass);

}  // namespace vornly::Overlay
