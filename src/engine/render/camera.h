#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/registry.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace vornly {

inline constexpr char kMainCameraTag[] = "MainCamera";

/// Looks along its object's forward axis. Screen points are pixels and viewport points are fractions, both
/// from the bottom-left corner; the z of either is the distance in front of the camera.
class Camera : public Component {
 public:
  enum class Clear {
    Sky,
    Color,
    Depth,  // draws over the cameras before it
  };

  float field_of_view = 60;  // vertical
  bool orthographic = false;
  float orthographic_size = 5;  // half the height
  /// On a screen narrower than this it shows more above and below, instead of less at the sides.
  float narrowest_aspect = 0;
  float near_plane = 0.3f;
  float far_plane = 500;
  LayerMask culling_mask = kAllLayers;
  Clear clear = Clear::Sky;
  Color background = kBlack;
  int depth = 0;          // lower ones draw first
  Asset<Texture> target;  // from `Texture::CreateTarget`; none is the screen
  float aspect_override = 0;
  bool shadows = true;
  bool point_lights = true;
  /// In place of the object's pose. One that mirrors the world also swaps which faces are the front.
  std::optional<Mat4> view_override;
  /// Replaces the near plane: only what lies on the side that its normal points to is drawn.
  std::optional<Plane> clip_plane;
  /// Renderers pick their coarser meshes as if they stood this many times farther away.
  float detail_scale = 1;
  /// The part of its view that it draws, stretched over its target: viewport corners (min x, min y, max x,
  /// max y). Drawing a small part costs less, since what lies outside it is culled.
  Vec4 crop{0, 0, 1, 1};
  /// Redraws the finished picture, which its fragment shader (written for screen.vert) gets as "picture".
  Asset<Material> effect;

  /// The first live camera whose object is tagged `kMainCameraTag`; failing that, the first that draws to
  /// the screen.
  static Camera* Main();
  static const Registry<Camera>& All();

  IVec2 pixel_size() const;
  float aspect() const;
  /// Half the width and height of what it sees at a distance.
  Vec2 HalfView(float distance) const;
  /// From the world to a space where the camera looks along +z.
  Mat4 view() const;
  /// To clip space: y up, depth from 0 (near) to 1 (far).
  Mat4 projection() const;

  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  /// These start on the near plane.
  Ray ViewportToRay(Vec2 point) const;
  Ray ScreenToRay(Vec2 point) const;

  /// Draws into `target` now, even when disabled, unless the frame is not drawn. Not from a renderer's
  /// `Submit`.
  void Render();
  /// Spares a later `Render` the wait for its programs. Live cameras get this when a scene is entered.
  void WarmUp() const;
  /// What it sees now, without the overlay.
  Bitmap Capture(IVec2 size);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vornly
