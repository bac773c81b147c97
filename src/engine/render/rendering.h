#pragma once

#include "engine/core/event.h"
#include "engine/gpu/pass.h"

namespace vornly {

class Camera;

/// Draws the frame: each live camera in order of depth, then the overlay. Events come only in frames that are
/// drawn, with the scene in the pose that will be shown.
namespace Rendering {

/// Before any camera.
extern Event<> FrameBeginning;
/// Before a camera culls and draws; also for one that draws on demand.
extern Event<Camera&> CameraRendering;
/// Draws over the finished screen. The pass has one sample and no depth, and holds sRGB values.
extern Event<Gpu::Pass&> Overlay;

/// The kind of pipeline that draws, for code that picks its materials by it.
inline constexpr char kPipelineName[] = "BuiltInRenderPipeline";

/// False in a frame that only works out visibility.
bool IsDrawing();
/// The screen as it was last drawn, overlay included.
const Gpu::Texture& ScreenImage();
Bitmap CaptureScreen();
/// What the cameras drew in the latest drawn frame, shadows and the overlay apart.
int TriangleCount();

// For the frame only.

void Start();
void Shutdown();
void BeginFrame(bool draw);
void RunFrame();

}  // namespace Rendering
}  // namespace vornly
