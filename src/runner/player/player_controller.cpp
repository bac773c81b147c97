/*
 * Runs the character from OnPhysicsStep, which publishes the position and then switches on
 * CurrentState to run, fly or settle after a death. Touches arrive in OnTriggerEnter for pickups
 * and breakables and in OnControllerHit for pads and obstacles; they change the state and flags
 * that the next step acts on. Crash saves the pace in presentSpeed, RespwanPlayer brings the run
 * back in two stages, and RecoverySpeed climbs to that pace again. The power resets are called by
 * ProgressBar when a bar is empty.
 */
#include "runner/player/player_controller.h"

#include "app/shell/kelm_helper.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "runner/control/input_controller.h"
#include "runner/control/player_camera.h"
#include "runner/core/game_data.h"
#include "runner/core/prefs.h"
#include "runner/core/sound_controller.h"
#include "runner/core/tags.h"
#include "runner/pickups/coin_control.h"
#include "runner/screens/ingame_ui_control.h"
#include "runner/track/game_controller.h"
#include "runner/track/movers.h"
#include "runner/track/obstacle_generator.h"

namespace vornly::runner {
namespace {

// RunAlive adds a thousandth of each step's time to the time scale, so steps worth 400 seconds
// take it from 1 to 1.4.
constexpr float kTopTimeScale = 1.4f;

float Clamp01(float value) { return glm::clamp(value, 0.f, 1.f); }

Kelm_IngameUiControl* Screen() { return Kelm_IngameUiControl::Static.get(); }

void SetActive(const Ref<Object>& object, bool active) {
  if (object) object->SetActive(active);
}

/// The named obstacle that a collider belongs to, within two parents.
Object* NamedObstacle(Object& hit) {
  Object* candidate = &hit;
  for (int depth = 0; candidate && depth < 3; ++depth, candidate = candidate->parent()) {
    if (candidate->name.find("Pf_") != std::string::npos) return candidate;
  }
  return nullptr;
}

}  // namespace

void PlayerController::OnStart() {
  SetActive(powerObj_JetPack, false);
  SetActive(powerObj_Magnet, false);
  if (BoneSet) BoneSet->SetEnabled(false);
  isPlayerDead = false;
  // A run starts afresh, whatever the last one left behind.
  doubleJump = powerJump = isBarrelBroken = isPotBroken = false;
  if (!controller) controller = object().Get<CharacterController>();
  if (!playerAnimator) playerAnimator = object().GetInChildren<Animator>();
  if (!ObstacleCheck) ObstacleCheck = object().Get<PlayerObstacleCheck>();
  // The model's resting place: Crash may shift it, and LatePlayerAliveOnRespwan puts it back.
  if (playerAnimator) orginPosition = playerAnimator->object().local_position();
  offset_zhuangfei = kUp * 2.f - kForward;
  CurrentState = PlayerStates::PlayerAlive;
  // The pace to return to after a flight or a crash.
  presentSpeed = speed;
  Time::SetScale(1);
}

void PlayerController::OnPhysicsStep() {
  // Set before the pause check and before any move; flying coins steer by it.
  thisPosition = object().position();
  if (GameController::Static && GameController::Static->isGamePaused) return;
  switch (CurrentState) {
    case PlayerStates::PlayerAlive: RunAlive(); break;
    case PlayerStates::fly: Fly(); break;
    case PlayerStates::PlayerDead:
      if (playerAnimator && playerAnimator->IsTagged("Death")) {
        Log::Info("Player had forced Dead animation now ");
        Trigger("CrashBack");
      }
      // Death is handled once: Idle has no case here, so the character then stands still.
      CurrentState = PlayerStates::Idle;
      break;
    default: break;
  }
}

void PlayerController::RunAlive() {
  if (InState("CrashBack")) Trigger("Run");
  Time::SetScale(glm::clamp(Time::Scale() + Time::Delta() * 0.001f, 0.f, kTopTimeScale));
  // Comes before the jump code, so a pad found below a grounded player launches in this same step.
  GroundRay();
  LaneLerp();
  const float step = Time::Delta();
  InputController* input = InputController::Static.get();
  if (controller->is_grounded()) {
    if (GameController::Static) GameController::Static->stopObsticalIns = false;
    const Vec3 forward = object().rotation() * kForward;
    // Speed counts twice: with a step of 0.02 seconds, speed 10 gives 20 units a second and speed
    // 5 gives 5. RunAlive sets it only on the ground, so a jump keeps the pace it began with.
    moveDirection = forward * (10 * speed * step) * speed;
    moveDirection.y = 0;
    // A pad outranks a tap and needs no Run state. Both flags are cleared so that the launch isn't
    // followed by a second jump. With the defaults, 8 + 3 = 11 lifts about 3 units, against 1.6
    // for a plain jump.
    if (doubleJump) {
      doubleJump = false;
      if (input) input->isJump = false;
      if (powerJump || !InState("Double_Jump")) Trigger("JumpPower");
      moveDirection.y = jumpSpeed + powerJumpSpeed;
    } else if (InState("Run") && input && input->isJump) {
      input->isJump = false;
      if (powerJump) {
        Trigger("JumpPower");
        moveDirection.y = jumpSpeed + powerJumpSpeed;
        doubleJump = false;
      } else {
        Trigger("Jump");
        PlaySound("Jump");
        Prefs::CountDown("MissionJumpCount");
        moveDirection.y = jumpSpeed;
      }
    }
  }
  // Also applied on the ground, where y was just set to 0: the small push down keeps the
  // controller in contact.
  moveDirection.y -= gravity * step;
  controller->Move(moveDirection * step);

  Vec3 position = object().position();
  // Move may push the body sideways against a collider; x is taken from the lane alone, and y
  // never ends below the floor value.
  position.y = std::max(position.y, MinimumWorldHeight);
  position.x = lanePosition;
  object().SetPosition(position);
  ShapeController();
}

void PlayerController::ShapeController() {
  // With the defaults the low shape spans -1 to 0 and the standing one -1 to 1, so the feet stay
  // put and only the top comes down.
  if (InState("Slide") || InState("Roll")) {
    controller->SetHeight(DownHeight).SetCenter(DownPosistion);
  } else if (Time::Now() - lastTimeColliderChange > 0.2f) {
    controller->SetHeight(StandingHeight).SetCenter(StandingPosition);
    lastTimeColliderChange = Time::Now();
  }
}

void PlayerController::Fly() {
  if (PlayerCamera::Static) PlayerCamera::Static->currentCam = Cam::flyModeCam;
  LaneLerp();
  // Covers a twentieth of the remaining climb each step: from 1 to 1.45, then 1.88, towards 10.
  flyHeight += (10 - flyHeight) * Clamp01(flySpeed);
  // presentSpeed is left as it was, so JetPackPowerReset can restore the pace from before the
  // flight.
  speed = TopSpeed;
  const float step = Time::Delta();
  moveDirection = object().rotation() * kForward * (10 * speed * step) * speed;
  moveDirection.y = 0;
  controller->Move(moveDirection * step);
  object().SetRotation(Euler(0, lanePosition * tilt, 0));
  object().SetPosition({lanePosition, flyHeight, object().position().z});
  controller->SetCenter(flyPosition);
  if (InState("JetPackFly") || InState("Run")) Trigger("JetPackFly");
}

void PlayerController::GroundRay() {
  const auto hit = Physics::RayCast({object().position(), -object().up()}, 5);
  if (!hit) return;
  const float now = Scenes::TimeSinceLoad();
  // The fall is shown from more than 2 units above the ground, once a second at most, and Run is
  // asked for again below 1 unit. A tap jump needs that state.
  if (hit->distance > 2 && InState("jump") && now - lastDownAnimPlayTime > 1) {
    Trigger("Down");
    lastDownAnimPlayTime = now;
  } else if (hit->distance < 1 && InState("Down")) {
    Trigger("Run");
  }
  if (TagHas(hit->object().tag, "DoubleJump")) LaunchFromPad(*hit->collider);
}

void PlayerController::LaunchFromPad(Collider& pad) {
  // Off first, so neither the ray nor a contact fires this pad again. The jump itself waits for a
  // grounded step in RunAlive.
  pad.SetEnabled(false);
  lastTriggerJumpTime = Scenes::TimeSinceLoad();
  doubleJump = true;
  if (InputController::Static) InputController::Static->isJump = true;
  PlaySound("jumpTrigger");
}

void PlayerController::LaneLerp() {
  targetLanePosition = LanesPositions[static_cast<int>(currentLane)];
  // A fifth of the gap each step: from 0 towards 3 it goes to 0.6, then 1.08. The clamp prevents
  // overshoot.
  lanePosition += (targetLanePosition - lanePosition) * Clamp01(laneShiftSpeed);
  lastLane = currentLane;
}

void PlayerController::ChangeLane(int step) {
  Schedule("ResetPlayerHurtCount", 5, [] {});
  const bool blocked =
      ObstacleCheck && (step < 0 ? ObstacleCheck->CheckLeftSide() : ObstacleCheck->CheckRightSide());
  if (blocked) {
    if (InState("Run")) Trigger(step < 0 ? "LeftSideHit" : "RightSideHit");
    if (PlayerEnemyController::Static)
      PlayerEnemyController::Static->currentEnemyState = PlayerEnemyStates::chasing;
    return;
  }
  if (CurrentState == PlayerStates::PlayerDead) return;
  const int lane = static_cast<int>(currentLane) + step;
  // A swipe past an outer lane ends here, before the mission count and the sound.
  if (lane < 0 || lane > 2) return;
  currentLane = static_cast<PlayerLane>(lane);
  Prefs::CountDown(step < 0 ? "MissionswipeLeftCount" : "MissionswipeRightCount");
  PlaySound("swipe");
}

// Only asks for the animation: ShapeController lowers the collider once the animator reports the
// roll.
void PlayerController::Slide_Roll() {
  Trigger("Roll");
  PlaySound("roll");
}

void PlayerController::addSpeed(float v) {
  // Fly has overwritten speed, so saving it now would lose the pace to return to. The limit is
  // tested before adding: 9.9 plus 0.5 gives 10.4.
  if (CurrentState == PlayerStates::fly || speed >= 10) return;
  speed += v;
  presentSpeed = speed;
}

void PlayerController::OnTriggerEnter(Collider& other) {
  Object& thing = other.object();
  const std::string& tag = thing.tag;
  Kelm_IngameUiControl* screen = Screen();
  ProgressBar* bars = screen ? screen->progressBarScript.get() : nullptr;
  auto announce = [&](const char* text) {
    if (!screen) return;
    screen->ShowPowerIndicatorAnim();
    if (screen->powerUpIndicatorText) screen->powerUpIndicatorText->text = text;
  };
  // The first matching tag decides, and the branches exclude one another. Picking up a power that
  // is already running refills its bar.
  if (TagHas(tag, "Coin")) {
    if (coinControl::isONMagetPower) {
      if (auto* coin = thing.Get<coinControl>()) coin->MoveToPlayer();
      // A magnet coin is counted 0.1 seconds later, as it flies in; the slot gives each coin a
      // task name of its own.
      Schedule(fmt::format("enbleCoinParticle{}", thing.handle().slot), 0.1f,
               [this] { enbleCoinParticle(); });
    } else {
      ++Coin;
      thing.SetActive(false);
      thing.Destroy();
    }
    if (SoundController::Static) SoundController::Static->playCoinSound();
    Prefs::CountDown("MissionCoinsCount");
    if (screen) screen->inGameCoinCount = Coin;
  } else if (TagHas(tag, "Magnet")) {
    announce("Magnet Power");
    SetActive(powerObj_Magnet, true);
    PlaySound("PickUp");
    Prefs::CountDown("MissionMagnetPowerCount");
    if (screen) SetActive(screen->magnetIndicator, true);
    if (bars) ProgressBar::Fill(bars->magnetProgressBar, 1);
    isMagnetIndicator = true;
    // Coins that come later ask this flag, even when no coin was about to hear the event.
    coinControl::isONMagetPower = true;
    switchOnMagnetPower();
    thing.Destroy();
  } else if (TagHas(tag, "Multiplier")) {
    announce(" Score Multiplier");
    PlaySound("PickUp");
    Prefs::CountDown("Mission2XPowerCount");
    if (screen) SetActive(screen->multiplierIndicator, true);
    if (bars) ProgressBar::Fill(bars->multiplierProgressBar, 1);
    // Doubled only when the power isn't already on: a second pickup refills the bar and leaves 2
    // at 2.
    if (!isMultiplierIndicator && screen) screen->multiplierValue *= 2;
    isMultiplierIndicator = true;
    thing.Destroy();
  } else if (TagHas(tag, "Projectile") || TagHas(thing.name, "Projectile")) {
    if (GameController::Static) {
      GameController::Static->TotalProjectileCount += 10;
      if (screen) screen->UpdateProjectileCountText(GameController::Static->TotalProjectileCount);
    }
    PlaySound("PickUp");
    thing.SetActive(false);
    thing.Destroy();
  } else if (TagHas(tag, "JumpMode")) {
    announce("Jump Shoe");
    PlaySound("PickUp");
    powerJump = true;
    Prefs::CountDown("MissionJumpPowerCount");
    if (screen) SetActive(screen->playerInJumpIndicator, true);
    if (bars) ProgressBar::Fill(bars->jumpModeProgressbar, 1);
    isJumpModeIndicator = true;
    thing.Destroy();
  } else if (TagHas(tag, "FlyMode")) {
    announce(" JetPack Power");
    SetActive(powerObj_JetPack, true);
    if (BoneSet) BoneSet->SetEnabled(true);
    CurrentState = PlayerStates::fly;
    PlaySound("PickUp");
    if (SoundController::Static && SoundController::Static->jetPackSound)
      SoundController::Static->jetPackSound->volume = 0.5f;
    Prefs::CountDown("MissionFlyPowerCount");
    if (screen) SetActive(screen->playerInFlyIndicator, true);
    if (bars) ProgressBar::Fill(bars->flyModeProgressBar, 1);
    isFlyModeIndicator = true;
    Trigger("JetPackJump");
    // The chaser stays on the ground.
    if (PlayerEnemyController::Static) PlayerEnemyController::Static->QuickHideEnemy();
    if (GameController::Static) {
      GameController::Static->GenerateCoins_FlyMode();
      // Stays set through the flight; RunAlive clears it on the first grounded step.
      GameController::Static->stopObsticalIns = true;
    }
    thing.Destroy();
  } else if (TagHas(tag, "Barrel")) {
    Prefs::CountDown("MissionDestroyBarrelCount");
    isBarrelBroken = true;
    barrelPosition = thing.position();
    if (GameController::Static) GameController::Static->GenerateBrokenBarrel();
    BarrelOrPotHit();
    thing.Destroy();
  } else if (TagHas(tag, "Pots")) {
    isPotBroken = true;
    Prefs::CountDown("MissionDestroyPotsCount");
    potPosition = thing.position();
    if (GameController::Static) GameController::Static->GenerateBrokenPots();
    BarrelOrPotHit();
    thing.Destroy();
  }
}

void PlayerController::BarrelOrPotHit() {
  Trigger(Random::Shared().Range(-1, 2) >= 0 ? "HitLeft" : "HitRight");
  PlaySound("Pot");
  // With hitCount 3 the third hit ends the run, unless the callback below has set the count back
  // to 0 in between.
  if (++barrelPotTouche_Count >= hitCount && CurrentState != PlayerStates::PlayerDead) {
    CurrentState = PlayerStates::PlayerDead;
    Trigger("CrashBack");
    if (GameController::Static) GameController::Static->ONGameEnd();
    if (Screen()) Screen()->ContinueScreen();
  }
  Schedule("ResetBarrelPotCount", 5, [this] { barrelPotTouche_Count = 0; });
}

void PlayerController::OnControllerHit(const Hit& hit) {
  const std::string& tag = hit.object().tag;
  if (tag.empty() || TagHas(tag, "Undefined")) return;
  if (TagHas(tag, "DoubleJump")) {
    // A contact within 0.1 seconds of a launch is taken for the same pad.
    if (Scenes::TimeSinceLoad() - lastTriggerJumpTime > 0.1f) LaunchFromPad(*hit.collider);
    return;
  }
  // These fell the player in all states but PlayerDead, while plain obstacles need a running or
  // flying one, so they do nothing in Idle.
  const bool always = TagHas(tag, "MoveCar") || TagHas(tag, "Attacker");
  if (always && CurrentState != PlayerStates::PlayerDead) {
    Crash(hit);
  } else if (!always && TagHas(tag, kObstacleTag) &&
             (CurrentState == PlayerStates::PlayerAlive || CurrentState == PlayerStates::fly ||
              CurrentState == PlayerStates::powerJump)) {
    Crash(hit);
  }
}

void PlayerController::Crash(const Hit& hit) {
  // A brush during the double jump's somersault is forgiven: the run keeps its pace, and goes through.
  if (InState("Double_Jump")) {
    PlaySound("hit");
    Physics::IgnoreCollision(*controller, *hit.collider);
    return;
  }
  // Must precede the zero, since RecoverySpeed climbs back to this value.
  presentSpeed = speed;
  speed = 0;
  Object& thing = hit.object();
  lastHitObj = NamedObstacle(thing);
  PlaySound("hit");
  if (TagHas(thing.tag, "MoveCar")) {
    if (auto* mover = thing.GetInParents<MoveAndRotate>()) mover->SetEnabled(false);
  }
  Vec3 position = object().position();
  // Under 3 drops to 0, which the floor value then lifts to 0.99; from 3 up to 6 it stays; 7
  // becomes 4.4.
  if (position.y < 3) {
    position.y = 0;
  } else if (position.y >= 6) {
    position.y = 4.4f;
  }
  object().SetPosition({position.x, std::max(position.y, MinimumWorldHeight), position.z});
  if ((lastHitObj && lastHitObj->name.find("Pf_Train") != std::string::npos) ||
      TagHas(thing.tag, "MoveCar")) {
    Trigger("zhuangfei");
    PlaySound("yun");
    if (playerAnimator) playerAnimator->object().SetLocalPosition(orginPosition + offset_zhuangfei);
  } else {
    Trigger(Random::Shared().Range(0, 2) == 1 ? "CrashBack" : "zhuangdao");
  }
  if (GameController::Static) GameController::Static->ONGameEnd();
  CurrentState = PlayerStates::PlayerDead;
  if (PlayerEnemyController::Static)
    PlayerEnemyController::Static->currentEnemyState = PlayerEnemyStates::attack;
  Kelm_IngameUiControl* screen = Screen();
  if (!screen) return;
  // Without a named obstacle, or with one tagged Way, there is nothing to clear from the road, so
  // the end menu comes up. Otherwise the obstacle shrinks away and the player is offered to
  // continue.
  if (!lastHitObj || TagHas(lastHitObj->tag, "Way")) {
    screen->ShowGameEndMenu();
  } else {
    StartRoutine(ShrinkAway(lastHitObj, 0.5f));
    screen->ContinueScreen();
  }
}

void PlayerController::RespwanPlayer() {
  IgnoreCollisions = true;
  StartRoutine(app::KelmHelper::waitThenCallback(3, [this] { IgnoreCollisions = false; }));
  speed = 0;
  isPlayerDead = false;
  Schedule("latePlayerAliveOnRespwan", 1, [this] { LatePlayerAliveOnRespwan(); });
  Time::SetScale(1);
}

void PlayerController::LatePlayerAliveOnRespwan() {
  speed = 4;
  if (SoundController::Static && SoundController::Static->bgSound)
    SoundController::Static->bgSound->SetEnabled(GameData::Music_state);
  if (playerAnimator) {
    playerAnimator->object().SetLocalPosition(orginPosition);
    // A trigger that was set but not used would otherwise start its crash after the run resumes.
    for (const char* crash : {"CrashBack", "zhuangdao", "zhuangfei"}) playerAnimator->ResetTrigger(crash);
  }
  Trigger("Run");
  CurrentState = PlayerStates::PlayerAlive;
  StartRoutine(RecoverySpeed());
  Kelm_IngameUiControl::isGameEnd = false;
  if (ObstacleGenerator::Static) {
    ObstacleGenerator::Static->resetObstacles();
    // The rest of the group that felled the player would fell it again, before it has its pace back.
    ObstacleGenerator::Static->ClearAhead();
  }
  // The road fills up again, as at the start of a run.
  if (GameController::Static) GameController::Static->ON_GAME_Start();
}

Routine PlayerController::RecoverySpeed() {
  Log::Info("RecoverySpeed");
  float t = 0;
  while (t < 1) {
    // Eases in and out: t grows by 0.1 a second at both ends and by 1.1 in the middle, about 2.4
    // seconds in all. The extra 0.05 gets it moving from 0. Unscaled time is used, so the time
    // scale has no effect.
    t += 2 * (0.55f - std::abs(0.5f - t)) * Time::UnscaledDelta();
    speed = 4 + Clamp01(t) * (presentSpeed - 4);
    co_await NextFrame();
  }
}

void PlayerController::switchOffMagnet() {
  Kelm_IngameUiControl* screen = Screen();
  if (screen && screen->progressBarScript) ProgressBar::Fill(screen->progressBarScript->magnetProgressBar, 1);
  coinControl::isONMagetPower = false;
  isMagnetIndicator = false;
  SetActive(powerObj_Magnet, false);
  if (screen) SetActive(screen->magnetIndicator, false);
  // Fired after the flag is down; each listening coin then restores its box.
  switchOFFMagnetPower();
}

void PlayerController::switchOffMultiplier() {
  Kelm_IngameUiControl* screen = Screen();
  if (screen && screen->progressBarScript)
    ProgressBar::Fill(screen->progressBarScript->multiplierProgressBar, 1);
  isMultiplierIndicator = false;
  if (screen) {
    SetActive(screen->multiplierIndicator, false);
    // Read afresh from the settings, so the doubling is dropped whatever the value was.
    screen->multiplierValue = static_cast<float>(Prefs::Get("MultiplierCount_Ingame", 1));
  }
}

void PlayerController::PowerJumpReset() {
  Kelm_IngameUiControl* screen = Screen();
  powerJump = false;
  if (screen) SetActive(screen->playerInJumpIndicator, false);
  if (screen && screen->progressBarScript)
    ProgressBar::Fill(screen->progressBarScript->jumpModeProgressbar, 1);
  isJumpModeIndicator = false;
}

void PlayerController::JetPackPowerReset() {
  Kelm_IngameUiControl* screen = Screen();
  if (PlayerCamera::Static) PlayerCamera::Static->currentCam = Cam::NormalCam;
  if (screen) SetActive(screen->playerInFlyIndicator, false);
  if (screen && screen->progressBarScript)
    ProgressBar::Fill(screen->progressBarScript->flyModeProgressBar, 1);
  isFlyModeIndicator = false;
  // The flight asked for its state every step; what it asked last is not for the ground.
  if (playerAnimator) playerAnimator->ResetTrigger("JetPackFly");
  Trigger("JetPackLand");
  SetActive(powerObj_JetPack, false);
  if (BoneSet) BoneSet->SetEnabled(false);
  if (SoundController::Static && SoundController::Static->jetPackSound)
    SoundController::Static->jetPackSound->volume = 0;
  // RunAlive takes over at the next step. Fly left the vertical speed at 0, so the fall starts
  // from rest under gravity.
  CurrentState = PlayerStates::PlayerAlive;
  speed = presentSpeed;
  object().SetRotation(kNoRotation);
  if (PlayerEnemyController::Static) PlayerEnemyController::Static->ResetToChase();
  if (ObstacleGenerator::Static) {
    ObstacleGenerator::Static->resetObstacles();
    // The fall takes a second and the landing another: no one could jump or roll in that time.
    ObstacleGenerator::Static->ClearAhead();
  }
  DestroyUpCoins();
}

}  // namespace vornly::runner
