/*
 * Flies coins to the player under the magnet and picks which coins of a row appear. A static flag
 * and two events from PlayerController widen or restore each coin's box; a touch then calls
 * MoveToPlayer, and OnPhysicsStep moves the coin until it is destroyed near the player.
 */
#include "runner/pickups/coin_control.h"

#include "engine/core/random.h"
#include "engine/scene/time.h"
#include "runner/player/player_controller.h"

namespace vornly::runner {

void coinControl::OnEnable() {
  if (!box) box = object().Get<BoxCollider>();
  if (box) originalScale = box->size();
  PlayerController::switchOnMagnetPower.Add(this, &coinControl::onMagenetPower);
  PlayerController::switchOFFMagnetPower.Add(this, &coinControl::offMagenetPower);
  PlayerController::gameEnded.Add(this, [this] { object().Destroy(); });
}

void coinControl::OnDisable() {
  PlayerController::switchOnMagnetPower.Remove(this);
  PlayerController::switchOFFMagnetPower.Remove(this);
  PlayerController::gameEnded.Remove(this);
}

void coinControl::OnStart() {
  // A coin that starts after the magnet was picked up missed the event, so it asks the flag.
  if (isONMagetPower) onMagenetPower();
}

void coinControl::onMagenetPower() {
  isONMagetPower = true;
  if (box) box->SetSize(kMagnetReach);
}

void coinControl::offMagenetPower() {
  isONMagetPower = false;
  resetSize();
}

void coinControl::resetSize() {
  if (box) box->SetSize(originalScale);
}

void coinControl::MoveToPlayer() {
  moveToPlayer = true;
  // Without its box a flying coin can't be touched twice, and a null box turns later size changes
  // into no-ops.
  if (box) box->Destroy();
  box = nullptr;
}

void coinControl::OnPhysicsStep() {
  if (!moveToPlayer) return;
  const Vec3 target = PlayerController::thisPosition + kForward;
  const Vec3 here = object().position();
  object().SetPosition(here + ClampLength(target - here, 80 * Time::Delta()));
  if (Distance(object().position(), PlayerController::thisPosition) < 4) {
    moveToPlayer = false;
    object().DestroyNow();
  }
}

void coinControl::OnBecameInvisible() {
  if (seen_) object().Destroy(1);
}

void CoinRandomActivation::OnStart() {
  if (coins.empty()) return;
  for (size_t i = 0; i + 2 < coins.size(); ++i) {
    if (coins[i]) coins[i]->SetActive(true);
  }
  // The draw covers the whole row: of five coins 0 to 2 are on, and drawing 1 adds none.
  const Ref<Object>& extra = coins[Random::Shared().Range(0, static_cast<int>(coins.size()))];
  if (extra) extra->SetActive(true);
}

void RandomCoinActivation::OnStart() {
  const int r = Random::Shared().Range(1, 5);
  // Draws 1 and 2 show version 1, 3 and 4 show version 0, so the odds are even.
  const Ref<Object>& shown = coinsGroup[r < 3 ? 1 : 0];
  if (shown) shown->SetActive(true);
}

}  // namespace vornly::runner
