/*
 * Draws a sprite as one textured quad, placed by its pivot and turned to the view when asked.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/frame/shared_assets.h"
#include "engine/scene/object.h"

namespace vornly {

SpriteRenderer::SpriteRenderer() : Renderer(Extent::Changing) {
  material = SharedAssets::Get().picture;
  casts_shadows = receives_shadows = false;
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite) return {};
  // The size may be negative, so the box takes its absolute value.
  Bounds local = Bounds::Around({(0.5f - pivot) * size, 0}, {glm::abs(size), 0});
  // A turning quad may face any way, so the box becomes a cube about the object whose half side is
  // the distance to the farthest corner.
  if (faces_camera) local = Bounds::Around(kZero, Vec3{2 * Length(glm::max(-local.min, local.max))});
  return local.Transformed(object().local_to_world());
}

void SpriteRenderer::Submit(DrawList& list) {
  const View& view = list.view();
  const Mat4 pose =
      faces_camera ? Compose(object().position(), LookRotation(view.forward, view.up), object().world_scale())
                   : object().local_to_world();
  Quads quads;
  quads.Add({(0.5f - pivot) * size, 0}, kRight * (size.x / 2), kUp * (size.y / 2), kWhite, sprite->uv());
  list.AddTriangles(quads.vertices, quads.indices, pose, material.get(), sprite->texture.get());
}

}  // namespace vornly
