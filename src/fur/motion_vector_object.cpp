/*
 * Keeps one scene object carrying the fur mesh's buffers, material and bounds: the constructor
 * creates and fills it, `setup` refreshes it, and the destructor removes it if the scene has not
 * already.
 */
#include "fur/motion_vector_object.h"

#include "engine/scene/object.h"

namespace vornly::fur {

MotionVectorObject::MotionVectorObject(const Gpu::Buffer& vertices, const Gpu::Buffer& indices,
                                       Asset<Material> material) {
  Object& object = Object::Create(kName);
  object.Add<MotionVectorRenderer>([&](MotionVectorRenderer& renderer) {
    renderer.vertices = vertices;
    renderer.indices = indices;
    renderer.material = std::move(material);
  });
  object_ = object;
}

MotionVectorObject::~MotionVectorObject() {
  if (object_) object_->DestroyNow();
}

void MotionVectorObject::setup(const Bounds& bounds, bool isMotionVectorsEnabled) {
  if (!object_) return;  // the scene went first
  // The fur mesh is in world space already.
  object_->SetPosition(kZero).SetRotation(kNoRotation);
  if (auto* renderer = object_->Get<MotionVectorRenderer>()) renderer->bounds = bounds;
  // Switches the object only when its state differs, so a repeated call with the same flag leaves
  // activation alone.
  if (object_->active_self() != isMotionVectorsEnabled) object_->SetActive(isMotionVectorsEnabled);
}

}  // namespace vornly::fur
