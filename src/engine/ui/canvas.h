#pragma once

#include <vector>

#include "engine/ui/element.h"

namespace vornly {

class Camera;

/// The root of a tree of elements. On the screen it is scaled so that 480 x 800 units always fit (800 x 480
/// when the screen is wider than high), and it grows along the axis that has room to spare.
class Canvas : public Component {
 public:
  enum class Mode {
    Overlay,  // over every camera; its world positions are screen pixels
    Camera,   // looks the same, but stands in the world, `distance` in front of the camera
    World,    // as large as its element, wherever its object is; faces along -z
  };

  Mode mode = Mode::Overlay;
  Ref<Camera> camera;  // none: the main camera
  float distance = 1;
  /// For `Mode::Camera`: the camera draws it, so that what is nearer hides it. Set it before creation.
  bool behind_models = false;
  /// For a canvas that the camera draws: nothing in the world hides it, as a menu over a thing must not be.
  bool on_top = false;
  int sort_order = 0;  // higher ones draw later and take the pointer first

  /// The live ones, back to front.
  static std::vector<Canvas*> InOrder();

  Element& element() { return object().GetOrAdd<Element>(); }
  bool drawn_by_camera() const { return mode == Mode::World || (mode == Mode::Camera && behind_models); }
  /// Of a canvas on the screen.
  static float PixelsPerUnit();

  /// The point of its plane that lies under a point of the screen; not finite when there is none.
  Vec3 ScreenToWorld(Vec2 screen);
  Vec2 WorldToScreen(Vec3 world) const;

  /// Follows the screen and the camera. The frame calls it before input and before drawing.
  void Fit();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Camera* Viewer() const;
};

}  // namespace vornly
