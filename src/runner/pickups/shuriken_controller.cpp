/*
 * Flies the thrown ball and hands out power-ups by count. Each frame the ball moves, spins, checks
 * the view and casts a ray ahead. A barrel or pot in reach is destroyed, with GameController asked
 * for the broken version, and counted for the daily mission; another obstacle must be nearly
 * touched before the ball shatters.
 */
#include "runner/pickups/shuriken_controller.h"

#include "engine/core/random.h"
#include "engine/physics/queries.h"
#include "engine/scene/time.h"
#include "runner/core/prefs.h"
#include "runner/core/sound_controller.h"
#include "runner/core/tags.h"
#include "runner/track/game_controller.h"

namespace vornly::runner {

void ShurikenController::OnStart() {
  SeenBase::OnStart();
  rotationDirection = {0, 0, 60};
  object().Destroy(2);
}

void ShurikenController::OnFrame() {
  Object& self = object();
  self.SetPosition(self.position() + self.rotation() * kForward * (speed * Time::Delta()));
  if (Object* spinner = self.FindChild("Spin")) spinner->Rotate(rotationDirection);
  // Stays true once the ball has been in view, so one that starts outside it isn't removed early.
  seen_ = seen_ || InView();
  if (seen_ && !InView()) {
    self.Destroy();
    return;
  }
  const auto hit = Physics::RayCast({self.position() + rayOffset, kForward}, 5);
  if (!hit) return;
  Object& target = hit->object();
  const bool isBarrel = TagHas(target.tag, "Barrel");
  if (!isBarrel && !TagHas(target.tag, "Pots")) {
    // It flies too fast for a body of its own: meeting an obstacle is a ray that has almost reached it.
    if (TagHas(target.tag, kObstacleTag) && hit->distance < 1) Shatter();
    return;
  }
  GameController* director = GameController::Static.get();
  if (isBarrel) {
    // Stored before the call below, so the position is current when the director makes the broken
    // barrel.
    brokenBarrrel = target.position();
    if (director) director->GenerateBrokenBarrel();
  } else {
    brokenPot = target.position();
    if (director) director->GenerateBrokenPots();
  }
  PlaySound("Pot");
  target.Destroy();
  self.Destroy();
  Prefs::CountDown(isBarrel ? "DailyMissionDestroyBarrelCount" : "DailyMissionDestroyPotsCount");
  isShurikenTouches = true;
}

void ShurikenController::Shatter() {
  if (particalEffect) particalEffect.Instantiate(object().position() + Vec3{0, 0, -2.5f}).Destroy(0.5f);
  object().Destroy();
}

void RandomPowerUpSelect::OnStart() {
  // The count is shared by all instances and returns to 0 at the sixth, even with no power-up to
  // give.
  if (++ObjectCount < 6) return;
  GameController* director = GameController::Static.get();
  if (director && !director->powerUps.empty()) {
    const auto& pick =
        director->powerUps[Random::Shared().Range(0, static_cast<int>(director->powerUps.size()))];
    pick.Instantiate(object().position()).Destroy(20);
  }
  canGivePowerUps = false;
  Prefs::Add("brokenCount", 1);
  ObjectCount = 0;
}

}  // namespace vornly::runner
