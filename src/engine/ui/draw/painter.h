#pragma once

#include "engine/core/color.h"
#include "engine/ui/draw/canvas_mesh.h"
#include "engine/ui/draw/text_layout.h"
#include "engine/ui/walk.h"

namespace vornly {

class Texture;

/// A rectangle to paint, in its element's space.
struct Patch {
  Rect rect;
  Color bottom, top;
  const Texture* texture = nullptr;
  Rect uv{0, 0, 1, 1};
  float radius = 0;
  float blur = 0;
  float hollow = 0;  // above 0: only this much inside the edge is filled
  Rect hidden;       // what will be covered, and may be left out
};

/// Turns visuals into a mesh whose positions are pixels.
class Painter {
 public:
  /// Keeps the points where `Dot(normal, point) >= offset`.
  struct HalfPlane {
    Vec2 normal;
    float offset;
  };

  explicit Painter(CanvasMesh& mesh) : mesh_(mesh) {}

  /// Everything at and below `root`, whose own space `to_pixels` maps. Nothing is painted beyond `area`.
  void PaintTree(Object& root, const Affine& to_pixels, std::optional<Rect> area);
  /// Paints the lettering below `root`, hidden or not, so that the glyphs a panel shown later needs are drawn
  /// now.
  void WarmTree(Object& root, const Affine& to_pixels);

  /// For visuals. Cuts are in the element's space, and hold until the visual is done.
  std::vector<HalfPlane> cuts;
  float alpha() const { return tint_.a; }
  void Paint(const Patch& patch);
  void PaintGlyphs(Typeface typeface, const TextLayout& layout, Vec2 corner, float outline, Color color);

 private:
  float scale() const { return std::sqrt(std::abs(to_pixels_.determinant())); }
  bool upright() const { return to_pixels_.x.y == 0 && to_pixels_.y.x == 0; }
  void AddPart(const Patch& patch, const Rect& part, float softness);
  void AddPolygon(const Shading& shading);
  void Cut(HalfPlane plane);

  CanvasMesh& mesh_;
  Affine to_pixels_;
  float pixels_per_unit_ = 1;  // of the canvas at rest
  Color tint_ = kWhite;
  std::optional<Rect> clip_;
  std::vector<CanvasVertex> polygon_, spare_;
};

}  // namespace vornly
