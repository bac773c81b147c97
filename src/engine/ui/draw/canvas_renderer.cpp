/*
 * Paints a canvas into a mesh in pixels and submits each batch as a material with a matrix that
 * leads back to the world. The density chosen for the view sets how many pixels a unit gets, and
 * so how finely things are painted, while the matrix cancels it and leaves the size in the world
 * alone.
 */
#include "engine/ui/draw/canvas_renderer.h"

#include "engine/host/screen.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/painter.h"

namespace vornly {

Bounds CanvasRenderer::bounds() const {
  if (!canvas) return Bounds::Around(object().position(), kZero);
  const Rect rect = canvas->element().rect();
  return Bounds{{rect.min(), 0}, {rect.max(), 0}}.Transformed(object().local_to_world());
}

void CanvasRenderer::Submit(DrawList& list) {
  if (!canvas || !canvas->live()) return;
  const float density = PixelsPerUnit(list);
  CanvasMesh mesh;
  Painter(mesh).PaintTree(object(), Affine::Scaling(density), std::nullopt);

  const Mat4 from_pixels = object().local_to_world() * Compose(kZero, kNoRotation, Vec3(1 / density));
  sorting_order = canvas->sort_order;
  // The materials are members so that they outlive this call, and a deque does not move the
  // earlier ones as it grows.
  materials_.clear();
  mesh.ForEachBatch([&](const Shading& shading, const Gpu::Geometry& geometry) {
    Material& batch = materials_.emplace_back(Material{.blend = Material::Blend::Transparent,
                                                       .double_sided = true,
                                                       .on_top = canvas->on_top,
                                                       .vertex_shader = "ui/canvas",
                                                       .fragment_shader = "ui/canvas",
                                                       .keywords = shading.Keywords()});
    batch.keywords.emplace_back("IN_WORLD");
    batch.parameters.Set("from_pixels", from_pixels);
    if (shading.texture) batch.parameters.Set("picture", shading.texture);
    list.AddGeometry(geometry, batch);
  });
}

// In the world it goes in steps, so that glyphs are not drawn afresh at every distance.
float CanvasRenderer::PixelsPerUnit(const DrawList& list) const {
  if (canvas->mode == Canvas::Mode::Camera) return Canvas::PixelsPerUnit();
  const auto height_on_screen = [&](Vec3 point) {
    const Vec4 clip = list.view().world_to_clip * Vec4(point, 1);
    // Keeps the division finite for points at or behind the eye.
    return clip.y / std::max(clip.w, 1e-3f) * Screen::Height() / 2;
  };
  const Vec3 origin = object().position(), unit = list.view().up * object().world_scale().y;
  // Measures how many pixels one unit of the canvas covers along the view's up direction.
  const float exact = std::abs(height_on_screen(origin + unit) - height_on_screen(origin));
  // Rounds up to a power of the square root of 2, so the painting is not coarser than the screen
  // between the clamps: 3 pixels a unit become 4, and 1.2 become about 1.41.
  return std::exp2(std::ceil(2 * std::log2(std::clamp(exact, 0.05f, 1000.f))) / 2);
}

}  // namespace vornly
