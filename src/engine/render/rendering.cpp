/*
 * Runs the rendering of a frame: `BeginFrame` says whether it is drawn, and `RunFrame` then draws
 * it or only works out visibility. A drawn frame sends live cameras to their own targets or to a
 * shared picture, filters that picture onto the screen where needed, and lays the overlay on top.
 * The shared textures sit in `SharedAssets` and are remade on demand. `Start` hooks scene changes,
 * which reset the environment and call for a new warm-up, and `Shutdown` removes the hooks.
 */
#include "engine/render/rendering.h"

#include "engine/gpu/device.h"
#include "engine/host/screen.h"
#include "engine/render/environment.h"
#include "engine/render/frame/camera_pass.h"
#include "engine/render/frame/culling.h"
#include "engine/render/frame/draw.h"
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

Environment::Edges EdgesNow() {
  // The environment's choice counts only on a software device; others are multisampled whatever it
  // says.
  return Gpu::Info().software ? Environment::Current().edges : Environment::Edges::Multisampled;
}

/// Made again when the screen's size or its smoothing has changed.
Asset<Texture> TargetLike(Asset<Texture>& texture, bool multisampled) {
  if (!texture || texture->size() != Screen::Size() ||
      multisampled != bool(texture->target().multisampled_color)) {
    // Assigns through the reference, so the shared slot itself gets the new texture.
    texture = Texture::CreateTarget(Screen::Size(), multisampled);
  }
  return texture;
}

Asset<Texture> ScreenTexture() {
  return TargetLike(SharedAssets::Get().screen, EdgesNow() == Environment::Edges::Multisampled);
}

/// What the cameras draw, before any filter.
Asset<Texture> PictureTexture() {
  // Only the filter needs a second texture, as it reads one while writing the other. Otherwise
  // picture and screen are the same, which `DrawFrame` tests for.
  if (EdgesNow() != Environment::Edges::Filtered) return ScreenTexture();
  return TargetLike(SharedAssets::Get().unfiltered, false);
}

void SmoothEdges(const Texture& picture, const Texture& screen) {
  Gpu::Pass pass(screen.ColorTarget());
  Gpu::Bindings bindings;
  bindings.Set("picture", picture.image());
  FillTarget(pass, *SharedAssets::Get().edge_filter, bindings);
}

std::vector<Ref<Camera>> CamerasInOrder() {
  std::vector<Ref<Camera>> cameras = Camera::All().ToList();
  // Cameras of equal depth keep their order in the list.
  std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return camera->depth; });
  return cameras;
}

void WarmUp() {
  if (std::exchange(warm, true)) return;
  // The screen itself still holds the last picture, which may be asked for.
  const Environment::Edges now = EdgesNow();
  const bool changes = Environment::Current().edges_change && Gpu::Info().software;
  for (const bool multisampled : {false, true}) {
    // Without a possible change, only the kind in use is warmed up; otherwise both are, so that a
    // later switch finds its pipelines made.
    if (!changes && multisampled != (now == Environment::Edges::Multisampled)) continue;
    const Asset<Texture> like_screen = Texture::CreateTarget({1, 1}, multisampled);
    for (const Camera& camera : Camera::All()) {
      WarmUpCameraPass(camera, camera.target ? *camera.target : *like_screen);
    }
    if (!multisampled) SmoothEdges(*Texture::CreateTarget({1, 1}, false), *like_screen);
  }
  Gpu::Finish();
}

void DrawFrame() {
  FrameBeginning();
  WarmUp();
  const Asset<Texture> screen = ScreenTexture(), picture = PictureTexture();
  triangles = 0;
  bool covered = false;
  for (Camera* camera : CamerasInOrder()) {
    // The list was taken before drawing began, so a camera may have gone or been switched off
    // since.
    if (!camera || !camera->live()) continue;
    const Asset<Texture> target = camera->target ? camera->target : picture;
    // Cameras with other targets do not count. If none drew the picture, the pass below clears the
    // screen to black, so that the overlay does not land on an old frame.
    covered = covered || target == picture;
    triangles += RunCameraPass(*camera, *target);
  }
  Culling::ReportVisibility();
  if (covered && picture != screen) SmoothEdges(*picture, *screen);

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
    // When not drawing, this is left to the next drawn frame, which finds `warm` false.
    if (drawing) WarmUp();
    Gpu::Finish();  // so that the device lets go of what the old scene and the caches held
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
