/*
 * Declares the runner's shared state, its tuning values and the calls that steer it. The static
 * members let pads and coins reach the player without a reference; they outlive a run, so OnStart
 * resets the bool ones. Lane changes, rolls, respawning and the power resets are open to other
 * code, while the private overrides do the work of each step and contact.
 */
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/contact_listener.h"
#include "runner/player/player_obstacle_check.h"

namespace vornly::runner {

// The powerJump state is tested in OnControllerHit and is separate from the static flag of that
// name. States without a case in OnPhysicsStep leave the character still.
enum class PlayerStates { PlayerAlive, PlayerDead, fly, powerJump, empty, Tutorial, Idle };

/// The runner's character: runs along +z on its controller, shifts between three lanes, jumps, rolls and
/// flies, picks things up by touch, and crashes into obstacles.
class PlayerController : public Component, public ContactListener {
 public:
  // The value is the index into LanesPositions, and ChangeLane relies on the order running from
  // left to right.
  enum class PlayerLane { one, two, three };

  static inline Vec3 thisPosition{};
  static inline bool isPlayerDead = false;
  static inline bool doubleJump = false;
  static inline bool powerJump = false;
  static inline bool isBarrelBroken = false, isPotBroken = false;
  static inline Vec3 barrelPosition{}, potPosition{};
  // Listeners are keyed by their own pointer and have to remove themselves, as coinControl does
  // when it is disabled.
  static inline Event<> switchOnMagnetPower, switchOFFMagnetPower, gameEnded, DestroyUpCoins;

  float speed = 10;
  float TopSpeed = 10;
  // The pace to resume; speed itself is 0 after a crash and TopSpeed in flight.
  float presentSpeed = 10;
  float jumpSpeed = 8;
  float powerJumpSpeed = 3;
  float gravity = 20;
  // Units a second, kept between steps so that a jump carries on in the air.
  Vec3 moveDirection{};
  float MinimumWorldHeight = 0.99f;
  std::array<float, 3> LanesPositions{-3, 0, 3};
  // A fraction of the remaining gap per physics step, clamped to 0 to 1, not a speed in units.
  float laneShiftSpeed = 0.2f;
  float targetLanePosition = 0, lanePosition = 0;
  PlayerLane currentLane = PlayerLane::one, lastLane = PlayerLane::one;
  float tilt = 4;
  float flyHeight = 1, flySpeed = 0.05f;
  Vec3 flyPosition{};
  float StandingHeight = 2;
  Vec3 StandingPosition{};
  float DownHeight = 1;
  Vec3 DownPosistion{0, -0.5f, 0};
  float lastTimeColliderChange = 0;
  int hitCount = 3;
  int barrelPotTouche_Count = 0;
  int Coin = 0;
  PlayerStates CurrentState = PlayerStates::PlayerAlive;
  bool isMagnetIndicator = false, isMultiplierIndicator = false, isFlyModeIndicator = false,
       isJumpModeIndicator = false;
  Ref<Object> powerObj_JetPack, powerObj_Magnet;
  Ref<Component> BoneSet;
  Ref<Animator> playerAnimator;  // found below the player when not set
  Vec3 orginPosition{};
  Vec3 offset_zhuangfei{0, 2, -1};
  Ref<Object> lastHitObj;
  float lastTriggerJumpTime = 0, lastDownAnimPlayTime = 0;
  Ref<PlayerObstacleCheck> ObstacleCheck;
  Ref<CharacterController> controller;
  bool IgnoreCollisions = false;

  void addSpeed(float v);
  void LeftSideMoving() { ChangeLane(-1); }
  void RightSideMoving() { ChangeLane(+1); }
  void Slide_Roll();
  void RespwanPlayer();
  void PowerJumpReset();
  void JetPackPowerReset();
  void switchOffMultiplier();
  void switchOffMagnet();
  // Counts a magnet coin, called 0.1 seconds after the touch.
  void enbleCoinParticle() { ++Coin; }
  /// A jump pad fired under or beside the player.
  void LaunchFromPad(Collider& pad);

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnControllerHit(const Hit& hit) override;

  bool InState(std::string_view state) const { return playerAnimator && playerAnimator->IsIn(state); }
  void Trigger(std::string_view name) {
    if (playerAnimator) playerAnimator->SetTrigger(name);
  }
  void RunAlive();
  void Fly();
  void GroundRay();
  void LaneLerp();
  void ChangeLane(int step);
  void ShapeController();
  void BarrelOrPotHit();
  void Crash(const Hit& hit);
  void LatePlayerAliveOnRespwan();
  Routine RecoverySpeed();
};

}  // namespace vornly::runner
