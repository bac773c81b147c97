#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/gpu/buffer.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace vornly::fur {

/// What a pipeline that draws motion vectors would draw the coat's with: the fur mesh (shared, not copied),
/// its bounds and the motion-vector material. It sits on the hidden object that `MotionVectorObject` keeps.
class MotionVectorRenderer : public Component {
 public:
  Gpu::Buffer vertices, indices;
  Asset<Material> material;
  Bounds bounds;
};

/// The coat's motion-vector object outside the universal pipeline: made at the scene's root when the renderer
/// is set up, kept at the origin with the fur's bounds each frame, active while motion vectors are wanted,
/// destroyed with the renderer's resources. No pass of ours reads motion vectors yet, so nothing draws it.
class MotionVectorObject {
 public:
  static constexpr char kName[] = "FurMotionVectorRenderer";

  MotionVectorObject(const Gpu::Buffer& vertices, const Gpu::Buffer& indices, Asset<Material> material);
  ~MotionVectorObject();
  MotionVectorObject(const MotionVectorObject&) = delete;
  MotionVectorObject& operator=(const MotionVectorObject&) = delete;

  void setup(const Bounds& bounds, bool isMotionVectorsEnabled);
  Object* object() const { return object_.get(); }

 private:
  Ref<Object> object_;
};

}  // namespace vornly::fur
