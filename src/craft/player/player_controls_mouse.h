#pragma once

#include "craft/core/layers.h"
#include "craft/player/touch_gestures.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/object.h"

namespace vornly::QuarrowEngine {

class Selectable;

/// The scene's one pointer: turns it into taps on objects and on the floor, holds, a stick and a pinch.
/// Nothing is raised over the interface.
class PlayerControlsMouse : public Component {
 public:
  LayerMask selectable_layer = kAllLayers;
  LayerMask floor_layer = MaskOf(kFloorLayer);
  /// Fractions of the screen's height.
  float mobile_joystick_sensitivity = 0.08f;
  float mobile_joystick_threshold = 0.02f;

  /// On going down, with the position of the object or else of the floor; then one of the next two.
  Event<Vec3> onClick;
  Event<Selectable*, Vec3> onClickObject;
  /// All of these pass the floor point.
  Event<Vec3> onClickFloor, onRightClick, onLongClick, onHold, onRelease;

  static PlayerControlsMouse* Get() { return _instance; }

  bool IsMouseOverUI() const;
  bool IsUsingMouse() const { return IsMovingMouse(1); }
  bool IsMovingMouse(float offset) const { return using_timer <= offset; }
  float GetTimeSinceLastMouseMove() const { return using_timer; }
  bool HasMouse() const { return has_mouse; }
  bool IsMouseHold() const { return mouse_hold_left; }
  bool IsMouseHoldRight() const { return mouse_hold_right; }
  float GetMouseHoldDuration() const { return hold_total_timer; }
  float GetMouseScroll() const { return mouse_scroll; }
  Vec2 GetMouseDelta() const;

  float GetTouchZoom() const { return pinch_.zoom; }
  float GetTouchRotate() const { return pinch_.twist; }
  bool IsDoubleTouch() const;
  bool IsJoystickActive() const { return joystick_.active; }
  Vec2 GetJoystickPos() const { return joystick_.origin; }
  Vec2 GetJoystickDir() const { return joystick_.direction; }

  /// The floor point of the latest pointer event.
  Vec3 GetPointingPos() const { return floor_pos; }
  /// As fractions of the screen.
  Vec2 GetScreenPos() const;
  Vec2 GetClampMousePos() const;
  Ray GetMouseCameraRay() const;
  /// Under the pointer, 10 units in front of the camera.
  Vec3 GetMouseWorldPosition() const;

  /// False over the interface; else it casts both rays.
  bool Aim();
  void RaycastSelectables();
  void RaycastFloorPos();
  bool IsInRaycast(const Selectable* selectable) const;
  Selectable* GetNearestRaycastList(Vec3 pos) const;

 private:
  void OnCreate() override { _instance = this; }
  void OnFrame() override;

  void OnMouseClick();
  void TrackHold();

  static inline Ref<PlayerControlsMouse> _instance;

  std::vector<Ref<Selectable>> raycast_list;
  Vec3 floor_pos{};
  Vec2 hold_start{}, last_pos{};
  float mouse_scroll = 0;
  float using_timer = 1;  // since the pointer last moved or was held
  float hold_timer = 0, hold_total_timer = 0;
  bool mouse_hold_left = false, mouse_hold_right = false;
  bool is_holding = false, can_long_click = false, has_mouse = false;
  DragJoystick joystick_;
  Pinch pinch_;
};

}  // namespace vornly::QuarrowEngine
