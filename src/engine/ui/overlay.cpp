/*
 * Gathers the canvases that no camera draws, then the frame's queued calls, into one mesh and
 * draws it in a single pass. Calls only wait in a list until `Draw`, so `BeginFrame` has to run
 * before the first of them or it would discard them. `Draw` also does the warming: pipelines once,
 * and glyphs whenever the active scene's name changes.
 */
#include "engine/ui/overlay.h"

#include "engine/host/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/painter.h"

namespace vornly::Overlay {
namespace {

std::vector<std::function<void(Painter&)>> calls;

void DrawMesh(Gpu::Pass& pass, const CanvasMesh& mesh) {
  Gpu::Bindings bindings;
  // Maps pixels to the range -1 to 1: on a screen 1920 wide, x = 960 becomes 960 * 2 / 1920 - 1 =
  // 0.
  bindings.Set("from_pixels", Compose({-1, -1, 0}, kNoRotation, {2.f / Vec2(Screen::Size()), 1}));
  mesh.ForEachBatch([&](const Shading& shading, const Gpu::Geometry& geometry) {
    if (shading.texture) bindings.Set("picture", shading.texture);
    pass.Draw(Gpu::GraphicsProgram::Load("ui/canvas", "ui/canvas", shading.Keywords()),
              {Gpu::Blend::Alpha, Gpu::Cull::None, Gpu::DepthTest::Always, false}, geometry, {&bindings});
  });
}

/// Each kind of batch once, out of sight, so that no panel shown later holds its frame up for a pipeline.
void WarmUp(Gpu::Pass& pass) {
  const Gpu::Texture texel =
      Gpu::Texture::From(Bitmap{1, 1, {{255, 255, 255, 255}}}, Gpu::Format::Srgba8, false);
  CanvasMesh mesh;
  // All three corners share this point off the screen, so the draw runs but marks no pixel.
  const CanvasVertex away{.position = {-8, -8}};
  for (const bool rounded : {false, true}) {
    for (const Shading& shading : {Shading{.rounded = rounded}, Shading{.texture = texel, .rounded = rounded},
                                   Shading{.texture = texel, .glyphs = true, .rounded = rounded}}) {
      mesh.Add(std::array{away, away, away}, shading);
    }
  }
  DrawMesh(pass, mesh);
}

}  // namespace

void DrawTexture(Asset<Texture> texture, Color tint) {
  // Captures by copy, as the call runs only later, in `Draw`.
  calls.push_back([=](Painter& painter) {
    painter.Paint({Rect::Between({}, Screen::Size()), tint, tint, texture.get()});
  });
}

void BeginFrame() { calls.clear(); }

void Draw(Gpu::Pass& pass) {
  static bool warm = false;
  if (!std::exchange(warm, true)) WarmUp(pass);
  const Vec2 screen = Screen::Size();
  Affine to_pixels = Affine::Scaling(Canvas::PixelsPerUnit());
  // Puts the canvas origin in the middle of the screen.
  to_pixels.origin = screen * 0.5f;
  // Each glyph is drawn on first use: a scene's panels have theirs drawn as it is entered, not when shown.
  static std::optional<std::string> warmed_scene;
  // `warmed_scene` starts empty, which equals no name, so the first frame warms as well.
  if (Scenes::ActiveName() != std::exchange(warmed_scene, Scenes::ActiveName())) {
    // This mesh is thrown away; what stays is the glyphs in the atlas. They match later requests
    // because the transform is the same.
    CanvasMesh scratch;
    for (Canvas* canvas : Canvas::InOrder()) {
      if (!canvas->drawn_by_camera()) Painter(scratch).WarmTree(canvas->object(), to_pixels);
    }
  }
  CanvasMesh mesh;
  for (Canvas* canvas : Canvas::InOrder()) {
    if (canvas->drawn_by_camera()) continue;
    Painter(mesh).PaintTree(canvas->object(), to_pixels, Rect::Between({}, screen));
  }
  // This painter walks no tree, so it has no clip and a white tint, and the calls paint in screen
  // pixels.
  Painter painter(mesh);
  for (const auto& call : calls) call(painter);
  DrawMesh(pass, mesh);
}

}  // namespace vornly::Overlay
