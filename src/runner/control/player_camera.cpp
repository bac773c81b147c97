/*
 * Moves the camera, the road's bend and the chaser, each toward a stored goal by a step at a time.
 * PlayerCamera works in the physics step and the other components once a frame. Other code steers
 * them by setting goals or states, with PlayerCamera and PlayerEnemyController reachable through
 * Static once OnStart has run.
 */
#include "runner/control/player_camera.h"

#include "engine/render/environment.h"
#include "engine/scene/time.h"

namespace vornly::runner {
namespace {

float Toward(float value, float target, float fraction) {
  return value + (target - value) * glm::clamp(fraction, 0.f, 1.f);
}

}  // namespace

void PlayerCamera::OnStart() {
  Static = *this;
  const Vec3 here = object().position();
  camPositionX = here.x;
  camPositionY = here.y;
  camPositionZ = here.z;
}

void PlayerCamera::OnPhysicsStep() {
  if (!targetTrans) return;
  const Vec3 target = targetTrans->position();
  switch (currentCam) {
    case Cam::NormalCam:
      camPositionX = Toward(camPositionX, target.x, camChangeSpeedX);
      camPositionY = Toward(camPositionY, target.y + offset.y, camChangeSpeedY);
      camPositionZ = Toward(camPositionZ, target.z, camChangeSpeedZ);
      object().SetPosition({camPositionX, camPositionY, camPositionZ});
      break;
    case Cam::flyModeCam:
      camPositionX = Toward(camPositionX, target.x, camChangeSpeedX);
      camPositionY = Toward(camPositionY, target.y, flyCamChangeY);
      camPositionZ = Toward(camPositionZ, target.z - flyModeOffset.z, camChangeSpeedZ);
      // Z comes straight from the target, not from the eased camPositionZ, so the distance stays
      // fixed in flight. The height offset is added after easing and is not part of camPositionY.
      object().SetPosition({camPositionX, flyModeOffset.y + camPositionY, target.z - flyModeOffset.z});
      break;
    default: break;
  }
}

void camTargetMovement::OnFrame() {
  const Vec3 here = object().local_position();
  const Vec3 gap = targetPosition - here;
  const float step = speed * Time::Delta();
  // Landing exactly when the rest fits in one step avoids overshooting, and keeps a zero gap from
  // being normalized.
  if (Length(gap) <= step) {
    object().SetLocalPosition(targetPosition);
    SetEnabled(false);
  } else {
    object().SetLocalPosition(here + Normalized(gap) * step);
  }
}

void curverSetter::BendToRightCurve() {
  targetCurveVector = {18, -12, 0, 0};
  // Each bend schedules the other, so the road changes sides every 30 seconds while the timers
  // run.
  Schedule("BendToLeftCurve", 30, [this] { BendToLeftCurve(); });
}

void curverSetter::BendToLeftCurve() {
  targetCurveVector = {-18, -12, 0, 0};
  Schedule("BendToRightCurve", 30, [this] { BendToRightCurve(); });
}

void curverSetter::OnFrame() {
  const Vec4 gap = targetCurveVector - curveOffsetValues;
  const float length = glm::length(gap);
  // Swinging from -18 to 18 at 0.04 a frame takes about 900 frames. A zero gap takes the first
  // branch, so it is not divided by.
  curveOffsetValues = length <= kStep ? targetCurveVector : curveOffsetValues + gap / length * kStep;
  Environment::Current().bend = Vec2(curveOffsetValues) * bendScale;
}

// The bend belongs to the shared environment and would otherwise outlast this component.
void curverSetter::OnDisable() { Environment::Current().bend = {}; }

void PlayerEnemyController::OnStart() {
  Static = *this;
  currentEnemyState = PlayerEnemyStates::none;
  enemyTargetposition = {0, 0, -10};
}

void PlayerEnemyController::OnFrame() {
  switch (currentEnemyState) {
    case PlayerEnemyStates::chasing:
      enemyTargetposition = {0, 0, -5};
      CamZPosition = -10;
      Schedule("moveBackToCamera", 5, [this] { moveBackToCamera(); });
      // The state is a one-time order. Clearing it keeps the timer or the trigger from being set
      // again every frame, while the movement below carries on toward the new goal.
      currentEnemyState = PlayerEnemyStates::none;
      break;
    case PlayerEnemyStates::attack:
      enemyTargetposition = {0, 0, -2};
      CamZPosition = -10;
      if (enemyAnims) enemyAnims->SetTrigger("attack");
      currentEnemyState = PlayerEnemyStates::none;
      break;
    default: break;
  }
  if (!enemy) return;
  const Vec3 here = enemy->local_position();
  const Vec3 gap = enemyTargetposition - here;
  enemy->SetLocalPosition(Length(gap) <= enemySpeed ? enemyTargetposition
                                                    : here + Normalized(gap) * enemySpeed);
}

void PlayerEnemyController::moveBackToCamera() {
  enemyTargetposition = {0, 0, -10};
  CamZPosition = -8;
}

void PlayerEnemyController::ResetToChase() {
  currentEnemyState = PlayerEnemyStates::none;
  if (enemyAnims) enemyAnims->SetTrigger("Run");
  enemyTargetposition = {0, 0, -10};
  CamZPosition = -8;
}

void PlayerEnemyController::QuickHideEnemy() {
  CamZPosition = -8;
  enemyTargetposition = {0, 0, -70};
  // Placed at once: from z -10, stepping 60 units at 0.1 a frame would take 600 frames.
  if (enemy) enemy->SetLocalPosition(enemyTargetposition);
}

}  // namespace vornly::runner
