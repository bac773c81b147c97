#pragma once

#include <limits>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/gpu/pass.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace vornly {

class DrawList;

/// For components on a renderer's object. It is told after the frame's cameras have drawn.
class VisibilityListener {
 public:
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

 protected:
  ~VisibilityListener() = default;
};

/// Something that cameras draw. For a new kind, say where it is and what to draw; an override of `OnEnable`
/// or `OnDisable` must chain to the one here.
class Renderer : public Component {
 public:
  Asset<Material> material;  // none: plain white
  /// Times the material's colour. An alpha below 1 fades even an opaque material.
  Color tint = kWhite;
  bool casts_shadows = true;
  bool receives_shadows = true;
  int sorting_order = 0;  // among blended things of one queue, higher ones draw later
  /// Farther from the camera than this, it is neither drawn nor visible.
  float draw_distance = std::numeric_limits<float>::infinity();

  /// In the world.
  virtual Bounds bounds() const = 0;
  /// Whether a camera had it in view in the latest frame, drawn or not.
  bool visible() const { return visible_; }

  /// A look with a vertex shader of its own, and the streams that the shader reads, so that a scene makes its
  /// pipelines as it loads. None when it draws with the standard shader, or has nothing to draw yet.
  struct Sample {
    const Material* material = nullptr;
    Gpu::Geometry geometry;
  };
  virtual std::optional<Sample> SampleDraw() const { return std::nullopt; }

 protected:
  enum class Extent {
    FollowsObject,  // `bounds` is asked when the object moves, and after `BoundsChanged`
    Changing,       // it is asked every frame
  };

  explicit Renderer(Extent extent) : extent_(extent) {}

  /// Adds its draws for one camera or for the shadows. It may record compute work, but not change the scene.
  virtual void Submit(DrawList& list) = 0;
  /// Larger than `bounds` when it may draw beyond them.
  virtual Bounds CullingBounds() const { return bounds(); }
  void BoundsChanged();

  void OnEnable() override;
  void OnDisable() override;
  void OnObjectChanged(Change) override { BoundsChanged(); }

 private:
  friend class Culling;
  friend class DrawList;

  Extent extent_;
  int slot_ = -1;
  bool visible_ = false;
};

}  // namespace vornly
