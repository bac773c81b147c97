#pragma once

#include <deque>

#include "engine/render/renderer.h"

namespace vornly {

class Canvas;

/// Draws a canvas among the things of the world. The canvas adds it.
class CanvasRenderer : public Renderer {
 public:
  CanvasRenderer() : Renderer(Extent::Changing) { casts_shadows = receives_shadows = false; }

  Ref<Canvas> canvas;

  Bounds bounds() const override;

 private:
  void Submit(DrawList& list) override;
  float PixelsPerUnit(const DrawList& list) const;

  std::deque<Material> materials_;  // one for each batch of the latest view
};

}  // namespace vornly
