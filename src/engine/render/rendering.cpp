#include "engine/render/rendering.h"

#include "engine/gpu/device.h"
#include "engine/host/screen.h"
#include "engine/render/environment.h"
#include "engine/render/frame/camera_pass.h"
#include "engine/render/frame/culling.h"
#include "engine/render/frame/shared_assets.h"
#include "engine/scene/scenes.h"

namespace vornly::Rendering {

Event<> FrameBeginning;
Event<Camera&> CameraRendering;
Event<Gpu::Pass&> Overlay;

namespace {

bool drawing = false;
bool warm = false;
int triangles = 0;
ListenerId on_entering = 0, on_entered = 0;

bool SmoothsEdges() { return Environment::Current().smooth_edges || !Gpu::Info().software; }

/// Made again when the screen's size or its smoothing has changed.
Asset<Texture> ScreenTexture() {
  Asset<Texture>& screen = SharedAssets::Get().screen;
  const bool smooth = SmoothsEdges();
  if (!screen || screen->size() != Screen::Size() || smooth != bool(screen->target().multisampled_color)) {
    screen = Texture::CreateTarget(Screen::Size(), smooth);
  }
  return screen;
}

std::vector<Ref<Camera>> CamerasInOrder() {
  std::vector<Ref<Camera>> cameras = Camera::All().ToList();
  std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return camera->depth; });
  return cameras;
}

void WarmUp() {
  if (std::exchange(warm, true)) return;
  // The screen itself still holds the last picture, which may be asked for.
  const Asset<Texture> like_screen = Texture::CreateTarget({1, 1}, SmoothsEdges());
  for (const Camera& camera : Camera::All()) {
    WarmUpCameraPass(camera, camera.target ? *camera.target : *like_screen);
  }
  Gpu::Finish();
}

void DrawFrame() {
  FrameBeginning();
  WarmUp();
  const Asset<Texture> screen = ScreenTexture();
  triangles = 0;
  bool covered = false;
  for (Camera* camera : CamerasInOrder()) {
    if (!camera || !camera->live()) continue;
    const Asset<Texture> target = camera->target ? camera->target : screen;
    covered = covered || target == screen;
    triangles += RunCameraPass(*camera, *target);
  }
  Culling::ReportVisibility();

  Gpu::Pass pass(screen->ColorTarget(), covered ? Gpu::Clear{} : Gpu::Clear{kBlack.ToVec4()});
  Overlay(pass);
}

}  // namespace

bool IsDrawing() { return drawing; }

const Gpu::Texture& ScreenImage() {
  const Asset<Texture>& latest = SharedAssets::Get().screen;
  return (latest ? latest : ScreenTexture())->image();
}

Bitmap CaptureScreen() {
  Bitmap picture = ScreenImage().ReadBitmap();
  for (Bitmap::Pixel& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

int TriangleCount() { return triangles; }

void Start() {
  on_entering = Scenes::Entering.Add(nullptr, [](const SceneDefinition&) { Environment::Current() = {}; });
  on_entered = Scenes::Entered.Add(nullptr, [](const SceneDefinition&) {
    SharedAssets::Get().Trim();
    warm = false;
    if (drawing) WarmUp();
  });
}

void Shutdown() {
  Scenes::Entering.Remove(on_entering);
  Scenes::Entered.Remove(on_entered);
  Environment::Current() = {};
  SharedAssets::Release();
}

void BeginFrame(bool draw) { drawing = draw; }

void RunFrame() {
  if (drawing) return DrawFrame();
  Culling::Refresh();
  for (const Camera& camera : Camera::All()) Culling::Collect(View::Of(camera));
  Culling::ReportVisibility();
}

}  // namespace vornly::Rendering
