#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/object.h"

namespace vornly::runner {

enum class Cam { StartingCam, NormalCam, flyModeCam, none };

/// Follows a target behind the player, higher and without lag along the road while flying.
class PlayerCamera : public Component {
 public:
  static inline Ref<PlayerCamera> Static;

  Ref<Object> targetTrans;
  Vec3 offset{0, 0, 0};
  Vec3 flyModeOffset{0, 1.5f, 2};
  float camChangeSpeedX = 0.12f, camChangeSpeedY = 0.08f, flyCamChangeY = 0.04f, camChangeSpeedZ = 1;
  float camPositionX = 0, camPositionY = 0, camPositionZ = 0;
  Ref<Animator> camAnimator;
  Cam currentCam = Cam::StartingCam;

  void CameraJump() {
    if (camAnimator) camAnimator->SetTrigger("JumpAnimation");
  }

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
};

/// Slides the camera's target into place at the start of a run.
class camTargetMovement : public Component {
 public:
  Vec3 targetPosition{};
  float speed = 4;

 private:
  void OnFrame() override;
};

/// Bends the picture of the road right and left, in turns.
class curverSetter : public Component {
 public:
  static constexpr float kStep = 0.04f;  // a frame
  Vec4 curveOffsetValues{}, targetCurveVector{};
  /// How far the picture moves 100 units ahead for each unit of the offset.
  float bendScale = 0.6f;

  void BendToRightCurve();
  void BendToLeftCurve();

 private:
  void OnStart() override { BendToRightCurve(); }
  void OnFrame() override;
  void OnDisable() override;
};

enum class PlayerEnemyStates { Idle, chasing, attack, movingBack, none };

/// The chaser behind the player.
class PlayerEnemyController : public Component {
 public:
  static inline Ref<PlayerEnemyController> Static;

  Ref<Object> enemy;
  Ref<Animator> enemyAnims;
  float CamZPosition = -8;
  PlayerEnemyStates currentEnemyState = PlayerEnemyStates::none;
  Vec3 enemyTargetposition{0, 0, -10};
  float enemySpeed = 0.1f;  // a frame

  void moveBackToCamera();
  void ResetToChase();
  void QuickHideEnemy();

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace vornly::runner
