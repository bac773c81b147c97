/*
 * Turns the pointer into events and per-frame state. A press, release or right press first calls
 * Aim, which refuses over the interface and otherwise refreshes the objects under the pointer and
 * the floor point that the events carry. OnFrame then updates the held flags and the idle timer,
 * on which TrackHold relies to tell long clicks from holds. The stick and the pinch are read last.
 */
#include "craft/player/player_controls_mouse.h"

#include "craft/player/the_camera.h"
#include "craft/ui/player_ui.h"
#include "craft/ui/the_ui.h"
#include "craft/world/selectable.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"

namespace vornly::QuarrowEngine {
namespace {

// Serves twice: as the length of the selection ray, and as the distance from the floor point at
// which an object no longer counts as clicked.
constexpr float kSelectRange = 99;
constexpr float kFloorRange = 100;
constexpr float kLongClickSlack = 5;  // pixels
constexpr float kLongClickTime = 0.5f;
constexpr float kHoldTime = 0.2f;

}  // namespace

void PlayerControlsMouse::OnFrame() {
  const Vec2 pointer = Input::PointerPosition();
  if (Input::WasPressed(MouseButton::Left)) {
    hold_start = pointer;
    // A press over the interface sets this too, but TrackHold clears it in the same frame because
    // mouse_hold_left is false there.
    is_holding = can_long_click = true;
    hold_timer = hold_total_timer = 0;
    if (Aim()) OnMouseClick();
  }
  if (Input::WasReleased(MouseButton::Left) && Aim()) onRelease(floor_pos);
  if (Input::WasPressed(MouseButton::Right) && Aim()) onRightClick(floor_pos);

  const bool over_interface = IsMouseOverUI();
  mouse_scroll = over_interface ? 0 : Input::Wheel();  // a wheel over a panel leaves the camera be
  mouse_hold_left = Input::IsHeld(MouseButton::Left) && !over_interface;
  mouse_hold_right = Input::IsHeld(MouseButton::Right) && !over_interface;
  const bool moved = Distance(pointer, last_pos) > 0.01f;
  if (moved) last_pos = pointer;
  if (moved || mouse_hold_left || mouse_hold_right) using_timer = 0;
  // The timer starts at 1, so this addition puts it past IsUsingMouse's limit and has_mouse stays
  // false until the pointer moves or is held.
  using_timer += Time::Delta();
  has_mouse |= IsUsingMouse();

  TrackHold();
  joystick_.Read(mobile_joystick_sensitivity, mobile_joystick_threshold, over_interface);
  pinch_.Read();
  // Must follow both reads: the first finger of a pinch also looks like a drag and would steer the
  // player.
  if (pinch_.active) joystick_.active = false;
}

// Kept still for just over 0.5 s, a press raises onLongClick once, then onHold each frame after
// another 0.2 s. Moved 5 pixels or more before that, it never becomes a long click, and onHold
// starts once 0.2 s have passed since the press. Sliding onto the interface ends the hold until
// the next press.
void PlayerControlsMouse::TrackHold() {
  is_holding &= mouse_hold_left;
  can_long_click &= mouse_hold_left && Distance(Input::PointerPosition(), hold_start) < kLongClickSlack;
  if (!is_holding) return;
  hold_timer += Time::Delta();
  hold_total_timer += Time::Delta();
  if (can_long_click && hold_timer > kLongClickTime) {
    can_long_click = false;
    hold_timer = 0;
    if (Aim()) onLongClick(floor_pos);
  } else if (!can_long_click && hold_timer > kHoldTime && Aim()) {
    onHold(floor_pos);
  }
}

bool PlayerControlsMouse::Aim() {
  if (IsMouseOverUI()) return false;
  RaycastSelectables();
  RaycastFloorPos();
  return true;
}

void PlayerControlsMouse::OnMouseClick() {
  const Ref<Selectable> selectable = GetNearestRaycastList(floor_pos);
  onClick(selectable ? selectable->GetPosition() : floor_pos);
  selectable ? onClickObject(selectable, floor_pos) : onClickFloor(floor_pos);
}

// This still holds when this frame's click has just hidden what was under the pointer.
bool PlayerControlsMouse::IsMouseOverUI() const {
  const auto touches = Input::Touches();
  return Ui::IsPointerOver(touches.empty() ? 0 : touches[0].id);
}

bool PlayerControlsMouse::IsDoubleTouch() const { return Input::Touches().size() > 1; }

Vec2 PlayerControlsMouse::GetMouseDelta() const { return Input::PointerDelta(); }

Vec2 PlayerControlsMouse::GetScreenPos() const { return Input::PointerPosition() / Vec2(Screen::Size()); }

Vec2 PlayerControlsMouse::GetClampMousePos() const {
  return glm::clamp(Input::PointerPosition(), Vec2{}, Vec2(Screen::Size()));
}

Ray PlayerControlsMouse::GetMouseCameraRay() const {
  return Ref(TheCamera::GetCamera())->ScreenToRay(GetClampMousePos());
}

Vec3 PlayerControlsMouse::GetMouseWorldPosition() const {
  return Ref(TheCamera::GetCamera())->ScreenToWorld({Input::PointerPosition(), 10});
}

void PlayerControlsMouse::RaycastSelectables() {
  // Cleared before the early return, so with a blocking panel open or in build mode a click finds
  // no object and counts as a floor click.
  raycast_list.clear();
  const PlayerUI* hud = PlayerUI::GetFirst();
  if ((TheUI::Get() && TheUI::Get()->IsBlockingPanelOpened()) || (hud && hud->IsBuildMode())) return;
  for (const Hit& hit : Physics::RayCastAll(GetMouseCameraRay(), kSelectRange, {selectable_layer})) {
    Selectable* selectable = hit.object().GetInParents<Selectable>();
    // An object with several colliders is hit several times but listed once.
    if (selectable && !IsInRaycast(selectable)) raycast_list.emplace_back(selectable);
  }
}

void PlayerControlsMouse::RaycastFloorPos() {
  const Ray ray = GetMouseCameraRay();
  if (const auto hit = Physics::RayCast(ray, kFloorRange, {floor_layer, Triggers::Ignore})) {
    floor_pos = hit->point;
  } else if (const auto distance = Plane().Cast(ray)) {
    floor_pos = ray.At(*distance);
  }
}

bool PlayerControlsMouse::IsInRaycast(const Selectable* selectable) const {
  return std::ranges::any_of(raycast_list, [selectable](const Selectable* hit) { return hit == selectable; });
}

// Nearest means nearest to `pos`, not to the camera, so among overlapping objects the one standing
// closest to the pointed floor wins. Returns null when none can be clicked within range.
Selectable* PlayerControlsMouse::GetNearestRaycastList(Vec3 pos) const {
  Selectable* nearest = nullptr;
  float least = kSelectRange;
  for (Selectable* selectable : raycast_list) {
    if (!selectable || !selectable->CanBeClicked() || Distance(selectable->GetPosition(), pos) >= least)
      continue;
    nearest = selectable;
    least = Distance(selectable->GetPosition(), pos);
  }
  return nearest;
}

}  // namespace vornly::QuarrowEngine
