/*
 * Each frame adds to one timer, and the current state decides from it, or from the character's
 * progress, when to move on. Enter makes every change of state: it restarts the timer and swaps
 * models and colliders, and the flight order to the character comes after it. A bird goes from
 * Sit, sometimes through Alerted, to Fly, FlyDown and back to Sit, while FlyAway and StopFly
 * refuse a dead one.
 */
#include "craft/world/creatures/bird.h"

#include "craft/core/physics_tool.h"
#include "craft/core/the_game.h"
#include "craft/player/player_character.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kFlyHeight = 20;

Vec3 Scattered(Vec3 point, float radius) { return point + Vec3{Jitter(radius), 0, Jitter(radius)}; }

}  // namespace

void Bird::OnCreate() {
  CreatureBrain::OnCreate();
  update_timer_ = SlowTimer(0.1f, Jitter(1));
  FaceAnywhere();
  // Enter overwrites this flag, so the value set on the object is kept for when the bird sits.
  stays_on_ = select_->dont_optimize;
  if (sit_model) animator_ = sit_model->GetInChildren<Animator>(Search::All);
  destruct_->onDeath.Add(this, [this] {
    Enter(BirdState::Dead);
    SetTrigger("Death");
  });
}

void Bird::OnStart() {
  Enter(BirdState::Sit);
  StopFly();
}

void Bird::OnFrame() {
  if (TheGame::Paused()) return;
  state_timer_ += Time::Delta();
  switch (state_) {
    case BirdState::Sit:
      if (state_timer_ > sit_duration) {
        FlyAway();
      } else if (update_timer_.Tick(Time::Delta(), 0.5f) && DetectThreat()) {
        Enter(BirdState::Alerted);
      }
      break;
    case BirdState::Alerted:
      // The alarm is not checked again: even if the threat has gone, it takes off.
      if (state_timer_ > reaction_time) FlyAway();
      break;
    case BirdState::Fly:
      if (character_->HasReachedMoveTarget()) SetShown(fly_model, false);
      if (state_timer_ > fly_duration) StopFly();
      break;
    case BirdState::FlyDown:
      if (!character_->HasReachedMoveTarget()) break;
      Enter(BirdState::Sit);
      state_timer_ = Jitter(1);
      break;
    case BirdState::Dead: break;
  }
}

void Bird::FlyAway() {
  if (IsDead()) return;
  Enter(BirdState::Fly);
  // Flattened drops the present height, so a home at height 5 gives a target at 25 wherever it
  // starts from.
  character_->MoveTo(Scattered(Flattened(GetPosition()), wander_radius) + kUp * (start_pos_.y + kFlyHeight));
}

void Bird::StopFly() {
  // Restarted before the search, so a bird in flight that finds no ground tries again after
  // another fly_duration instead of on the next frame.
  state_timer_ = 0;
  const auto ground =
      PhysicsTool::FindGroundPosition(Scattered(start_pos_, wander_radius), 50, character_->ground_layer);
  if (!ground || IsDead()) return;
  Enter(BirdState::FlyDown);
  character_->MoveTo(*ground);
}

void Bird::Enter(BirdState state) {
  state_ = state;
  state_timer_ = 0;
  const bool flies = state == BirdState::Fly || state == BirdState::FlyDown;
  SetShown(sit_model, !flies);
  SetShown(fly_model, flies);
  select_->EnableColliders(!flies && state != BirdState::Dead);
  // High above the player it is beyond its active range, and switched off it would never come down.
  select_->dont_optimize = flies || stays_on_;
  if (!flies) character_->Stop();
}

bool Bird::DetectThreat() const {
  const auto sees = [this](const PlayerCharacter& player) {
    return CanSee(object(), player.object().position(), detect_range, detect_angle, detect_360_range);
  };
  const auto fears = [this](const Selectable& other) {
    return IsDanger(other) && Distance(other.GetPosition(), GetPosition()) < detect_range;
  };
  return PlayerCharacter::GetAll().Find(sees) || Selectable::GetAllActive().Find(fears);
}

}  // namespace vornly::QuarrowEngine
