#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace vornly {

/// A flat picture in its object's xy plane, read from -z; unlit and blended unless given a material.
class SpriteRenderer : public Renderer {
 public:
  Asset<Sprite> sprite;
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};  // the fraction of the picture that lies at the object
  bool faces_camera = false;

  SpriteRenderer();

  Bounds bounds() const override;

 private:
  void Submit(DrawList& list) override;
};

}  // namespace vornly
