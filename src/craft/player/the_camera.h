#pragma once

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace vornly::QuarrowEngine {

class PlayerCharacter;

enum class FreelookMode { Hold = 0, Toggle = 10, Always = 20, Never = 30 };

/// Follows the player from above; keys and fingers turn and zoom it.
class TheCamera : public Component {
 public:
  float move_speed = 10;
  float rotate_speed = 90;
  float zoom_speed = 0.5f;
  float zoom_in_max = 0.5f;  // the offset shrinks by at most this share
  float zoom_out_max = 1;
  bool inverted_rotate = false;
  bool smooth_camera = true;
  float rotate_speed_touch = 10;
  float zoom_speed_touch = 1;
  FreelookMode freelook_mode = FreelookMode::Hold;
  float freelook_speed_x = 0, freelook_speed_y = 0;
  Ref<Object> follow_target;  // none: the first player
  Vec3 follow_offset{};

  static TheCamera* Get() { return _instance; }
  static Camera* GetCamera() { return _instance ? _instance->GetCam() : Camera::Main(); }
  Camera* GetCam() const { return cam; }

  void Shake(float intensity, float duration);
  /// Without gliding.
  void MoveToTarget(Vec3 pos) { object().SetPosition(pos + current_offset); }
  /// The followed point as far as the camera has caught up with it.
  Vec3 GetTargetPos() const { return object().position() - current_offset; }
  Vec3 GetTargetPosOffsetFace(float dist) const { return GetTargetPos() + GetFacingFront() * dist; }

  Vec3 GetFacingDir() const { return object().forward(); }
  Vec3 GetFacingFront() const { return Normalized(Flattened(object().forward())); }
  Vec3 GetFacingRight() const { return Normalized(Flattened(object().right())); }
  Quat GetFacingRotation() const { return LookRotation(GetFacingFront()); }
  /// Its yaw alone: turns a stick's direction into the world's.
  Quat GetRotation() const { return Euler(0, EulerAngles(object().rotation()).y, 0); }
  Vec3 GetAimDir(const PlayerCharacter* character, float distance) const;

  bool IsFreeRotation() const;
  bool IsLocked() const { return is_locked; }
  void ToggleLock();
  void SetLockMode(bool locked);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;
  void OnDestroy() override { SetLockMode(false); }

  void Turn(float degrees);
  void LookFreely();
  void Follow();

  static inline Ref<TheCamera> _instance;

  Ref<Camera> cam;
  Quat target_rotation = kNoRotation;
  Vec3 rotated_offset{}, current_offset{}, current_vel{};
  float current_zoom = 0;
  float shake_timer = 0, shake_intensity = 1;
  bool is_locked = false;
};

}  // namespace vornly::QuarrowEngine
