/*
 * Follows a target at an offset that the player can turn, pitch and zoom. Each late frame reads
 * the zoom and settles the pointer lock, which decides between free look and turning by keys or
 * fingers. Both change the wanted rotation and offset, and Follow then moves the camera toward
 * them. The shake comes after Follow, which would otherwise overwrite or smooth it away.
 */
#include "craft/player/the_camera.h"

#include "craft/player/player_character.h"
#include "craft/player/player_controls.h"
#include "craft/player/player_controls_mouse.h"
#include "craft/ui/the_ui.h"
#include "engine/host/screen.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {

void TheCamera::OnCreate() {
  _instance = this;
  cam = object().Get<Camera>();
  rotated_offset = current_offset = follow_offset;
  target_rotation = object().rotation();
}

void TheCamera::OnStart() {
  if (auto* mouse = PlayerControlsMouse::Get()) mouse->onRightClick.Add(this, [this](Vec3) { ToggleLock(); });
}

void TheCamera::OnLateFrame() {
  if (!follow_target) {
    if (const PlayerCharacter* first = PlayerCharacter::GetFirst()) follow_target = first->object();
    return;
  }
  const PlayerControls& controls = *Ref(PlayerControls::GetFirst());
  const PlayerControlsMouse& mouse = *Ref(PlayerControlsMouse::Get());

  current_zoom += mouse.GetTouchZoom() * zoom_speed_touch + mouse.GetMouseScroll() * zoom_speed;
  current_zoom = std::clamp(current_zoom, -zoom_out_max, zoom_in_max);
  // In the other modes the lock is set afresh each frame, so a SetLockMode call from elsewhere
  // lasts only until here. Toggle keeps its state between frames.
  if (freelook_mode != FreelookMode::Toggle) {
    SetLockMode(freelook_mode == FreelookMode::Hold ? mouse.IsMouseHoldRight()
                                                    : freelook_mode == FreelookMode::Always);
  }

  if (IsFreeRotation()) {
    LookFreely();
  } else {
    const float by_keys = controls.GetRotateCam() * (inverted_rotate ? -rotate_speed : rotate_speed);
    Turn((by_keys + mouse.GetTouchRotate() * rotate_speed_touch) * Time::Delta());
  }
  Follow();
  if (is_locked && TheUI::Get() && TheUI::Get()->IsBlockingPanelOpened()) ToggleLock();

  if (shake_timer <= 0) return;
  shake_timer -= Time::Delta();
  // Each axis swings by at most 0.02 units times the intensity, at full strength until the timer
  // ends.
  object().Move(Vec3{std::cos(8 * kPi * shake_timer), std::sin(7 * kPi * shake_timer), 0} * 0.02f *
                shake_intensity);
}

// Turning the offset and the view by the same angle makes the camera orbit its target while
// keeping it in the same place on screen. Normalizing stops rounding errors from piling up.
void TheCamera::Turn(float degrees) {
  const Quat turn = AngleAxis(degrees, kUp);
  rotated_offset = turn * rotated_offset;
  target_rotation = glm::normalize(turn * target_rotation);
}

void TheCamera::LookFreely() {
  const Vec2 pointer = is_locked ? PlayerControlsMouse::Get()->GetMouseDelta() : Vec2{};
  const Vec2 look = (pointer + PlayerControls::GetFirst()->GetFreelook()) * Time::Delta();
  const Vec3 right = target_rotation * kRight;
  const float pitch = -freelook_speed_y * look.y;
  const Quat pitched = AngleAxis(pitch, right) * target_rotation;
  // For a camera without roll this limits the tilt to about 78 degrees, whose cosine is 0.2, so
  // the view cannot flip over.
  if ((pitched * kUp).y < 0.2f) return;
  target_rotation = pitched;
  // The offset pitches half as far as the view: a 10 degree tilt swings the camera 5 degrees
  // around its target.
  rotated_offset = AngleAxis(pitch / 2, right) * rotated_offset;
  Turn(freelook_speed_x * look.x);
}

void TheCamera::Follow() {
  // A zoom of 0.5 halves the offset and -1 doubles it. MoveToTarget and GetTargetPos use this same
  // scaled offset.
  current_offset = rotated_offset * (1 - current_zoom);
  Vec3 position = follow_target->position() + current_offset;
  Quat rotation = target_rotation;
  if (smooth_camera) {
    position = SmoothDamp(object().position(), position, current_vel, 1 / move_speed, Time::Delta());
    rotation = Slerp(object().rotation(), rotation, move_speed * Time::Delta());
  }
  object().SetPosition(position).SetRotation(rotation);
}

void TheCamera::Shake(float intensity, float duration) {
  shake_intensity = intensity;
  shake_timer = duration;
}

Vec3 TheCamera::GetAimDir(const PlayerCharacter* character, float distance) const {
  // Aims at the point `distance` ahead of the camera but starts from the character's centre, so a
  // shot meets the middle of the view at that distance.
  return Normalized(object().position() + GetFacingDir() * distance - character->GetColliderCenter());
}

bool TheCamera::IsFreeRotation() const {
  const PlayerControls* controls = PlayerControls::GetFirst();
  return freelook_mode != FreelookMode::Never && (is_locked || (controls && controls->IsGamePad()));
}

void TheCamera::ToggleLock() {
  if (freelook_mode == FreelookMode::Toggle) SetLockMode(!is_locked);
}

void TheCamera::SetLockMode(bool locked) {
  is_locked = locked;
  Screen::SetPointerLocked(locked);
}

}  // namespace vornly::QuarrowEngine
