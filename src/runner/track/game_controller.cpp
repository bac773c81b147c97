/*
 * Builds the road scene as the player moves forward. Each frame turns the distance travelled into
 * calls for new road blocks, then creates the queued coin rows that have come within reach.
 * ON_GAME_Start, which the countdown calls when it ends, sets off the repeating obstacle, power-up
 * and coin generators, and ONGameEnd cancels them. Projectiles, flight coins and broken props are
 * made on demand.
 */
#include "runner/track/game_controller.h"

#include "app/shell/kelm_helper.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "runner/control/player_camera.h"
#include "runner/core/prefs.h"
#include "runner/core/sound_controller.h"
#include "runner/core/tags.h"
#include "runner/pickups/shuriken_controller.h"
#include "runner/player/player_controller.h"
#include "runner/screens/ingame_ui_control.h"
#include "runner/track/movers.h"
#include "runner/track/obstacle_generator.h"

namespace vornly::runner {
namespace {

// The result is used directly as an index, so callers rule out empty lists first.
int Draw(size_t count) { return Random::Shared().Range(0, static_cast<int>(count)); }

}  // namespace

void GameController::OnEnable() {
  Static = *this;
  Physics::SetLayersCollide(0, 2, false);
  PlayerController::DestroyUpCoins.Add(this, [this] { onDestoryUPCoinsCall(); });
  player = FindWithTag(kPlayerTag);
  if (Camera* main = Camera::Main()) cameraScript = main->object().Get<PlayerCamera>();
  if (cameraScript && player) cameraScript->targetTrans = player->FindChild("CameraTarget");
  TotalProjectileCount = 20;
  obstacleGen = object().Get<ObstacleGenerator>();
}

void GameController::OnDisable() {
  CancelAll();
  // The event is static and its callback captures this component, so it must be taken off before
  // the component goes away.
  PlayerController::DestroyUpCoins.Remove(this);
}

void GameController::OnStart() {
  if (player) lastPlayerPosition = player->position().z;
}

void GameController::OnFrame() {
  if (!player) return;
  // Step on by whole blocks, so that what a frame overshoots is not lost and the road keeps up.
  while (player->position().z - lastPlayerPosition > NewWayDistance) {
    // With blocks of 30, a player found 65 ahead causes two calls and leaves 5 for a later frame.
    lastPlayerPosition += NewWayDistance;
    CreateNewWay();
  }
  PlaceNearRows();
}

void GameController::PlaceNearRows() {
  constexpr float kReach = 260;  // as far as the camera sees
  // Testing the front alone relies on rows being queued by rising z. A nearer row queued behind a
  // farther one would have to wait for it.
  while (!pending_rows_.empty() && pending_rows_.front().place.z < player->position().z + kReach) {
    PendingRow& next = pending_rows_.front();
    next.row.Instantiate(next.place).name = std::move(next.name);
    // The reference above points into the deque, so the pop has to come last.
    pending_rows_.pop_front();
  }
}

const std::vector<Template>& GameController::CurrentList() const {
  switch (currentWorld) {
    case Worlds::world2: return World2;
    case Worlds::world3: return World3;
    default: return World1;
  }
}

void GameController::CreateNewWay() {
  if (World1.empty()) return;
  // Enough road lies ahead while the newest block is this far away, so the call lays nothing.
  if (Distance(player->position(), lastObjPosition) >= distanceToStopWorlds) return;
  // With the default index of 3 and spacing of 30, the first block lands at z 90 and the next at
  // 120.
  lastObjPosition = {0, 0, NewWayDistance * newWay_Index};
  const std::vector<Template>& list = CurrentList();
  if (list.empty()) return;
  selectedGroundIndex = std::max(0, Random::Shared().Range(0, static_cast<int>(list.size()) - 1));
  CreatedObj = list[selectedGroundIndex].Instantiate(NewBlockParent.get(), [this](Object& block) {
    block.SetLocalPosition(lastObjPosition).SetLocalRotation(Euler(0, 180, 0));
  });
  if (auto* destroyer = CreatedObj->Get<groundDestroyer>()) destroyer->canBeDestroyed = true;
  ++newWay_Index;
}

void GameController::ON_GAME_Start() {
  ScheduleRepeating("GenerateObstacles", 2, 1, [this] { GenerateObstacles(); });
  ScheduleRepeating("GeneratePowerUps", 10, 20, [this] { GeneratePowerUps(); });
  ScheduleRepeating("GenerateCoins", 2, 8, [this] { GenerateCoins(); });
  isStopCreateNewWay = true;
  // ON_GAME_END sets this flag, and GenerateObstacles does nothing while it is set.
  stopObsticalIns = false;
}

void GameController::ONGameEnd() {
  if (SoundController::Static && SoundController::Static->bgSound)
    SoundController::Static->bgSound->SetEnabled(false);
  PlaySound("GameOver");
  Cancel("GenerateObstacles");
  Cancel("GeneratePowerUps");
  Cancel("GenerateCoins");
  isStopCreateNewWay = false;
}

// Unlike ONGameEnd, this leaves the generator timers running and just makes the obstacle ticks do
// nothing.
void GameController::ON_GAME_END() {
  Cancel("DestroyStartingWorld");
  stopObsticalIns = true;
}

void GameController::ChangeWorld() {
  Log::Info("ChangeWorld");
  // Wraps around: world3 has value 2, and (2 + 1) % 3 leads back to world1.
  currentWorld = static_cast<Worlds>((static_cast<int>(currentWorld) + 1) % 3);
}

void GameController::DestroyStartingWorld() {
  Log::Info("DestroyStartingWorld");
  if (StartingWorldGroup) StartingWorldGroup->Destroy();
}

void GameController::GenerateObstacles() {
  if (stopObsticalIns || !obstacleGen) return;
  obstacleGen->CreateNewObstacle();
}

void GameController::GeneratePowerUps() {
  Log::Info("GeneratePowerUps");
  if (powerUps.empty()) return;
  const Template& pick = powerUps[Draw(powerUps.size())];
  const float lane = lanePositions[Draw(3)];
  Object& power = pick.Instantiate({lane, 2, object().position().z - 10});
  power.name = fmt::format("powerUp{}", newPowerUp++);
}

void GameController::GenerateCoins() {
  if (coins.empty() || !player) return;
  if (coin_Index >= static_cast<int>(coins.size())) coin_Index = 0;
  const Template& pick = coins[Draw(coins.size())];
  // The lead grows by 80 per row, measured from where the player is at that moment: 80 for the
  // first, 160 for the second. The row is only queued here, and PlaceNearRows creates it.
  // coin_Index serves just for its name.
  pending_rows_.push_back(
      {pick, {0, 1.5f, player->position().z + 80.f * newCoins}, fmt::format("Coin {}", coin_Index)});
  ++coin_Index;
  ++newCoins;
}

void GameController::GenerateCoins_FlyMode() {
  if (coins_FlyMode.empty() || !player) return;
  // The clamp bounds the flight to between 11 and 75 rows. A stored 2 gives 13 rows, the last 1040
  // ahead.
  const int rows = Prefs::SaturatingAdd(std::clamp(Prefs::Get("FlyPower_Ingame", 0), 0, 64), 11);
  for (int i = 1; i <= rows; ++i) {
    const int index = std::max(0, Random::Shared().Range(0, static_cast<int>(coins_FlyMode.size()) - 1));
    upCoins.emplace_back(coins_FlyMode[index].Instantiate({0, coinHeight, player->position().z + 80.f * i}));
  }
}

void GameController::onDestoryUPCoinsCall() {
  for (const Ref<Object>& row : upCoins) {
    // A row may be gone already, so each reference is tested first.
    if (row) row->Destroy();
  }
  upCoins.clear();
}

bool GameController::GenerateWeapon() {
  // Any time scale below 1 refuses the throw, slow motion as well as a pause.
  if (Time::Scale() < 1 || TotalProjectileCount < 1 || !Projectile || !player) return false;
  Object& thrown = Projectile.Instantiate(player->position() + ProjectileOffset);
  // Named before the count drops, so the first of 20 is Projectile20.
  thrown.name = fmt::format("Projectile{}", TotalProjectileCount);
  --TotalProjectileCount;
  if (Kelm_IngameUiControl::Static)
    Kelm_IngameUiControl::Static->UpdateProjectileCountText(TotalProjectileCount);
  app::KelmEvents::KelmActionCall("projectileTween");
  return true;
}

void GameController::GenerateBrokenBarrel() {
  if (!brokenBarrel) return;
  Vec3 place = ShurikenController::brokenBarrrel;
  // A barrel broken by the player overrides the shuriken's spot. The flag is used up here, or the
  // next barrel would appear at the player too.
  if (PlayerController::isBarrelBroken) {
    place = PlayerController::thisPosition + Vec3{0, 0, 2};
    PlayerController::isBarrelBroken = false;
  }
  barrel = brokenBarrel.Instantiate(place);
  barrel->Destroy(1);
}

void GameController::GenerateBrokenPots() {
  if (!brokenPot) return;
  // Chosen as for the barrel, but the shuriken's spot is raised by 2.
  Vec3 place = ShurikenController::brokenPot + Vec3{0, 2, 0};
  if (PlayerController::isPotBroken) {
    place = PlayerController::thisPosition + Vec3{0, 0, 2};
    PlayerController::isPotBroken = false;
  }
  pot = brokenPot.Instantiate(place);
  pot->Destroy(1);
}

}  // namespace vornly::runner
